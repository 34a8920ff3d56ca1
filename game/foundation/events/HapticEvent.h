#pragma once
// Asks for a vibration: milliseconds and amplitude 1 to 255.
#include <cstdint>

namespace Veltmoor
{

class HapticEvent
{
public:
    HapticEvent(std::int64_t duration, int amplitude) : duration(duration), amplitude(amplitude) {}

    std::int64_t Duration() const { return duration; }
    int Amplitude() const { return amplitude; }

private:
    std::int64_t duration;
    int amplitude;
};

} // namespace Veltmoor
