#pragma once
// Names one play of a clip on one channel. A channel is reused by later plays; the generation tells the
// old play from the new one, so a stale id simply reads as "not playing".
#include <cstdint>

namespace Veltmoor::Platform
{

struct VoiceId
{
    int channel = -1;
    std::uint32_t generation = 0;

    constexpr bool Valid() const { return channel >= 0; }
    constexpr bool operator==(const VoiceId&) const = default;
};

} // namespace Veltmoor::Platform
