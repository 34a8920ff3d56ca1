/*
 * Picks the jets' texture from the sideways distance between the two positions given to Move.
 */
#include "game/player/PinkTurretAnimations.h"

#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace Veltmoor
{

void PinkTurretAnimations::SetFires(std::vector<Platform::SpriteRenderer*> fires,
                                    Platform::TextureId smallFire, Platform::TextureId bigFire,
                                    float minDistanceForBigFire)
{
    this->fires = std::move(fires);
    this->smallFire = smallFire;
    this->bigFire = bigFire;
    this->minDistanceForBigFire = minDistanceForBigFire;
}

void PinkTurretAnimations::Move(Platform::Vector2 lastPosition, Platform::Vector2 newPosition)
{
    // The threshold is per call, not per second: with 0.1, going from 0 to -0.15 shows the big
    // fire. A distance equal to it counts as fast.
    const bool fast = std::fabs(lastPosition.x - newPosition.x) >= minDistanceForBigFire;
    for (Platform::SpriteRenderer* fire : fires)
        fire->material.mainTexture = fast ? bigFire : smallFire;
}

} // namespace Veltmoor
