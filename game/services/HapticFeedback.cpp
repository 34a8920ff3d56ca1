/*
 * Plays vibration requests from the bus, or from direct calls to Play, on the device. Both ways
 * pass the same check of the player's setting and the same limits on duration and amplitude. The
 * API level is read once at construction and decides whether amplitudes are used.
 */
#include "game/services/HapticFeedback.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/HapticEvent.h"
#include "game/level/GameSettings.h"
#include "platform/device/Vibrator.h"

#include <algorithm>

namespace Veltmoor
{

HapticFeedback::HapticFeedback(Platform::Vibrator& vibrator, GameSettings& gameSettings)
    : vibrator(vibrator), gameSettings(gameSettings),
      useModernApi(vibrator.ApiLevel() >= Platform::Vibrator::AmplitudeApiLevel)
{
    if (EventsBus* bus = EventsBus::Instance())
        subscription = bus->Subscribe<&HapticFeedback::OnHaptic>(this);
}

bool HapticFeedback::IsHapticOn() const
{
    return gameSettings.Data().IsHapticOn();
}

void HapticFeedback::ChangeHapticState()
{
    gameSettings.ChangeHapticState();
}

void HapticFeedback::OnHaptic(const HapticEvent& e)
{
    Play(e.Duration(), e.Amplitude());
}

void HapticFeedback::Play(std::int64_t durationMs, int amplitude)
{
    if (!IsHapticOn() || !vibrator.HasVibrator()) return;
    const std::int64_t duration = std::max<std::int64_t>(durationMs, 1);
    // Older devices get the default amplitude whatever was asked for; only the duration counts.
    if (!useModernApi)
    {
        vibrator.Vibrate(duration, Platform::Vibrator::DefaultAmplitude);
        return;
    }
    // The default amplitude lies outside the range, so clamping it would turn -1 into 1. Other
    // values are limited: 300 becomes 255 and 0 becomes 1.
    if (amplitude != Platform::Vibrator::DefaultAmplitude)
        amplitude = std::clamp(amplitude, Platform::Vibrator::MinAmplitude, Platform::Vibrator::MaxAmplitude);
    vibrator.Vibrate(duration, amplitude);
}

void HapticFeedback::Cancel()
{
    vibrator.Cancel();
}

// Ends only the bus subscription; a vibration under way is stopped by Cancel, not here.
void HapticFeedback::Dispose()
{
    subscription.Disconnect();
}

} // namespace Veltmoor
