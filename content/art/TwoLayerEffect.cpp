/*
 * Forwards to whichever of the two particle systems is set, so either pointer may be null.
 */
#include "content/art/TwoLayerEffect.h"

#include "platform/render/ParticleSystem.h"

namespace Veltmoor
{

void TwoLayerEffect::Play() const
{
    if (glow) glow->Play();
    if (bits) bits->Play();
}

bool TwoLayerEffect::IsAlive() const
{
    return (glow && glow->IsAlive()) || (bits && bits->IsAlive());
}

} // namespace Veltmoor
