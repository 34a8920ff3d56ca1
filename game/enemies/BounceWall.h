#pragma once
// A side wall that throws back bodies that have touched the ground: low down like the floor (away and
// up), higher up as a wall bounce. Bodies still on their first fall only collide with it.
#include "game/enemies/Wall.h"

namespace Veltmoor
{

class BounceWall final : public Wall
{
public:
    using Wall::Wall;

    void Construct(const GameCameraData& camera, const ArenaSettings& settings) override;

    /// World y below which a bounce acts like the floor's.
    float DistanceToGroundY() const { return distanceToGroundY; }
    bool HearsContactsBelow() const override { return true; }

    void OnCollisionEnter(const Platform::Collision& collision) override;

private:
    float minDistanceToGround = 0.0f;
    float distanceToGroundY = 0.0f;
};

} // namespace Veltmoor
