/*
 * Waking schedules this object's destruction, with a negative sum of the two times counted as no
 * delay.
 */
#include "game/foundation/ParticlesDestroyer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void ParticlesDestroyer::Awake()
{
    const float delay = particleDuration + particlesDestroyOffset;
    GetScene().Destroy(GetGameObject(), delay > 0.0f ? delay : 0.0f);
}

} // namespace Veltmoor
