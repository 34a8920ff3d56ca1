#pragma once
// The hovering turret: its jets burn small while it hangs still and long while it travels fast.
#include "game/player/TurretAnimations.h"

namespace Veltmoor
{

class PinkTurretAnimations final : public TurretAnimations
{
public:
    /// Editor values: the jets' sprites, the two flame pictures (painted at one size, so only the picture
    /// changes) and the travel in one frame, in world units, from which the big flame shows.
    void SetFires(std::vector<Platform::SpriteRenderer*> fires, Platform::TextureId smallFire,
                  Platform::TextureId bigFire, float minDistanceForBigFire);

    void Move(Platform::Vector2 lastPosition, Platform::Vector2 newPosition) override;

private:
    std::vector<Platform::SpriteRenderer*> fires;
    Platform::TextureId smallFire = Platform::NoTexture;
    Platform::TextureId bigFire = Platform::NoTexture;
    float minDistanceForBigFire = 0.0f;
};

} // namespace Veltmoor
