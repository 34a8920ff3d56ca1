#pragma once
// The device's vibration motor as the haptics service sees it: one-shot vibrations with an amplitude.
#include <cstdint>

namespace Veltmoor::Platform
{

class Vibrator
{
public:
    /// Amplitude meaning "whatever the device does by default".
    static constexpr int DefaultAmplitude = -1;
    static constexpr int MinAmplitude = 1;
    static constexpr int MaxAmplitude = 255;
    /// From this API level on, vibrations carry an amplitude; below it they are plain timed buzzes.
    static constexpr int AmplitudeApiLevel = 26;

    virtual ~Vibrator() = default;

    /// Whether a motor is there to vibrate (a rumble-capable controller on the desktop).
    virtual bool HasVibrator() const = 0;
    /// The platform API level the haptics service branches on (see AmplitudeApiLevel).
    virtual int ApiLevel() const = 0;

    /// Vibrates once for `durationMs` milliseconds at `amplitude` (MinAmplitude..MaxAmplitude or
    /// DefaultAmplitude). Refused with a warning for a duration that is not positive or an amplitude out of
    /// range; without a motor it does nothing.
    void Vibrate(std::int64_t durationMs, int amplitude);
    /// Stops a vibration in progress.
    void Cancel() { DoCancel(); }

    static bool IsValidAmplitude(int amplitude)
    {
        return amplitude == DefaultAmplitude || (amplitude >= MinAmplitude && amplitude <= MaxAmplitude);
    }

protected:
    virtual void DoVibrate(std::int64_t durationMs, int amplitude) = 0;
    virtual void DoCancel() = 0;
};

} // namespace Veltmoor::Platform
