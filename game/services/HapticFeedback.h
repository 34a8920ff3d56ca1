#pragma once
// Vibrations asked for on the bus (a kill, the second-chance offer) played on the device's vibrator,
// unless the player switched them off. From the amplitude API level on a vibration carries its
// amplitude; below it the device only knows plain timed buzzes.
#include "platform/core/Connection.h"
#include "platform/di/IDisposable.h"

#include <cstdint>
#include <tuple>

namespace Veltmoor
{

class GameSettings;
class HapticEvent;

namespace Platform
{
class Vibrator;
}

class HapticFeedback final : public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<Platform::Vibrator&, GameSettings&>;

    /// Subscribes to the bus. Both must outlive the service.
    HapticFeedback(Platform::Vibrator& vibrator, GameSettings& gameSettings);

    bool IsHapticOn() const;
    bool UsesModernApi() const { return useModernApi; }
    void ChangeHapticState();

    /// Plays one vibration: an amplitude outside 1..255 is brought into it (-1 stays the device's
    /// default), a duration below 1 ms becomes 1 ms, so a slip in a settings asset never goes silent.
    void Play(std::int64_t durationMs, int amplitude);
    void Cancel();

    void Dispose() override;

private:
    void OnHaptic(const HapticEvent& e);

    Platform::Vibrator& vibrator;
    GameSettings& gameSettings;
    bool useModernApi = false;
    Platform::Connection subscription;
};

} // namespace Veltmoor
