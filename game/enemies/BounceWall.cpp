/*
 * Turns a tagged body's collision with a side wall into a push, choosing the floor's kind or the
 * wall's kind by the height of the contact point.
 */
#include "game/enemies/BounceWall.h"

#include "game/enemies/ArenaSettings.h"
#include "game/enemies/IPushable.h"
#include "platform/physics/Collision.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor
{

void BounceWall::Construct(const GameCameraData& camera, const ArenaSettings& settings)
{
    Wall::Construct(camera, settings);
    minDistanceToGround = settings.MinDistanceToGround();
    // Measured up from the bottom of the screen: a half height of 5 and a margin of 1 give -5 + 1
    // = -4.
    distanceToGroundY = -camera.HalfScreenHeight() + minDistanceToGround;
}

void BounceWall::OnCollisionEnter(const Platform::Collision& collision)
{
    Platform::GameObject& other = collision.GetGameObject();
    if (!other.CompareTag("Dead Zone")) return;
    IPushable* pushable = other.Root().GetComponent<IPushable>();
    if (!pushable || !pushable->FirstHitFromFloor()) return;
    const Platform::Vector2 p = collision.GetContact(0).point;
    const bool left = side == ::Veltmoor::Side::Left;
    // A contact at exactly this height already counts as a wall bounce.
    if (p.y < distanceToGroundY)
        pushable->PushByFloor(left ? 1.0f : -1.0f);
    else
        pushable->PushByWall(left, p.y >= GetTransform().Position().y);
}

} // namespace Veltmoor
