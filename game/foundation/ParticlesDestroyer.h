#pragma once
// Destroys its own object once its particles have played out: the emitter's duration plus an offset.
#include "platform/scene/Component.h"

namespace Veltmoor
{

class ParticlesDestroyer : public Platform::Component
{
public:
    /// `particleDuration` is the configured duration of the emitter on the same object, seconds;
    /// `particlesDestroyOffset` the extra seconds to wait (scaled time).
    ParticlesDestroyer(float particleDuration, float particlesDestroyOffset)
        : particleDuration(particleDuration), particlesDestroyOffset(particlesDestroyOffset)
    {
    }

    void Awake() override;

private:
    float particleDuration;
    float particlesDestroyOffset;
};

} // namespace Veltmoor
