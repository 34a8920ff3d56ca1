#pragma once
// A burst built on two particle systems, the glowing light and what it throws out, played as one.
namespace Veltmoor
{

namespace Platform
{
class ParticleSystem;
}

struct TwoLayerEffect
{
    Platform::ParticleSystem* glow = nullptr;
    Platform::ParticleSystem* bits = nullptr;

    /// Fires both from the start of their cycle.
    void Play() const;
    /// True while either still shows particles or emits.
    bool IsAlive() const;
};

} // namespace Veltmoor
