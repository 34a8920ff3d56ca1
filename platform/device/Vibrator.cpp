/*
 * Checks requests before they reach DoVibrate, so implementations receive only a positive duration
 * and an amplitude of 1..255 or -1.
 */
#include "platform/device/Vibrator.h"

#include "platform/core/Log.h"

namespace Veltmoor::Platform
{

void Vibrator::Vibrate(std::int64_t durationMs, int amplitude)
{
    if (durationMs <= 0 || !IsValidAmplitude(amplitude))
    {
        Log::Warning("vibration refused: duration ", durationMs, " ms, amplitude ", amplitude,
                     " (needs a positive duration and an amplitude of 1..255 or -1)");
        return;
    }
    DoVibrate(durationMs, amplitude);
}

} // namespace Veltmoor::Platform
