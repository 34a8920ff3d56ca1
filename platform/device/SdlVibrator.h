#pragma once
// Vibration on the desktop: rumble on the first game controller that has it, otherwise nothing
// (said once in the log, since kills vibrate many times a second).
#include "platform/device/Vibrator.h"

#include <memory>

struct _SDL_GameController;

namespace Veltmoor::Platform
{

class SdlVibrator final : public Vibrator
{
public:
    /// Strength used for DefaultAmplitude, on the 1..255 scale.
    static constexpr int DefaultRumbleAmplitude = 160;

    /// Starts SDL's game-controller subsystem (reference counted, so the app may start it too) and opens the
    /// first controller, if any. `apiLevel` is what ApiLevel reports.
    explicit SdlVibrator(int apiLevel = AmplitudeApiLevel);
    ~SdlVibrator() override;
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;

    bool HasVibrator() const override;
    int ApiLevel() const override { return apiLevel_; }

private:
    void DoVibrate(std::int64_t durationMs, int amplitude) override;
    void DoCancel() override;
    /// Keeps a controller open across plug and unplug; returns whether one can rumble.
    bool EnsureController();

    struct CloseController
    {
        void operator()(_SDL_GameController* controller) const;
    };

    int apiLevel_;
    bool subsystemStarted_ = false;
    bool reportedMissing_ = false;
    std::unique_ptr<_SDL_GameController, CloseController> controller_;
};

} // namespace Veltmoor::Platform
