/*
 * Hands a sliding bonus box over to physics in two steps. Entering the trigger turns on the box's
 * gravity and pushes it; leaving it changes the layer of the collider remembered on entry.
 * Construct places the zone from the camera's size.
 */
#include "game/bonuses/BonusBoxPhysActivator.h"

#include "game/bonuses/BonusBoxView.h"
#include "game/foundation/GameCameraData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor
{

BonusBoxPhysActivator::BonusBoxPhysActivator(Side side, Platform::BoxCollider& box, int layerMaskIndex,
                                             Platform::Vector3 pushForce, float insideEdge)
    : side(side), box(&box), layerMaskIndex(layerMaskIndex), pushForce(pushForce), insideEdge(insideEdge)
{
    // A push of (3, -1) stays as it is on the left and becomes (-3, -1) on the right.
    if (side == Side::Right) this->pushForce.x = -this->pushForce.x;
}

void BonusBoxPhysActivator::Construct(const GameCameraData& camera)
{
    const float s = side == Side::Right ? 1.0f : -1.0f;
    box->SetSize({box->Size().x, 2.0f * camera.HalfScreenHeight()});
    // With a half width of 5 and an insideEdge of 1 the centre stands at x = 4 on the right and x
    // = -4 on the left.
    box->GetTransform().SetPosition({s * (camera.HalfScreenWidth() - insideEdge), 0.0f, 0.0f});
}

void BonusBoxPhysActivator::OnTriggerEnter(Platform::Collider& other)
{
    auto* view = other.GetComponent<BonusBoxView>();
    // Gravity already on means the box was switched before, so it gets no second push. The check
    // has to come before AddPhysics, which turns gravity on.
    if (!view || view->Rigidbody().UseGravity()) return;
    boxCollider = Platform::Handle<Platform::Collider>(other);
    view->AddPhysics();
    view->Rigidbody().AddVelocityChange(pushForce.XY());
}

void BonusBoxPhysActivator::OnTriggerExit(Platform::Collider& other)
{
    if (!other.GetComponent<BonusBoxView>()) return;
    Platform::Collider* remembered = boxCollider.Get();
    if (!remembered) return;
    remembered->GetGameObject().SetLayer(layerMaskIndex);
    boxCollider.Reset();
}

} // namespace Veltmoor
