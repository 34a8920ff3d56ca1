#include "game/enemies/RagdollActivator.h"

#include "game/enemies/ArenaSettings.h"
#include "game/enemies/EdgeTrigger.h"
#include "game/enemies/Ragdoll.h"
#include "game/enemies/RagdollZone.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void RagdollActivator::OnInject(Platform::Injector& injector)
{
    injector.Call(this, &RagdollActivator::Construct);
}

void RagdollActivator::Construct(const GameCameraData& camera, const ArenaSettings& settings)
{
    Platform::Vector2 size = box->Size();
    size.x = settings.EdgeTriggerWidth();
    box->SetSize(size);
    EdgeTrigger::Place(*box, side, camera);
    layerMaskIndex = settings.ActivatorLayer();
    // Room for a crowded wave at the edge, so a launch does not reach for the heap.
    zombies.reserve(64);
    pushForce = settings.PushForce();
    // Both activators throw into the screen.
    if (side == Side::Right) pushForce.x = -pushForce.x;
}

void RagdollActivator::OnTriggerEnter(Platform::Collider& other)
{
    RagdollZone* zone = other.GetComponent<RagdollZone>();
    if (!zone) return;
    for (const auto& inside : zombies)
        if (inside.Get() == zone) return;
    // A zombie destroyed inside reports no exit; forget it here so the list does not grow with them.
    std::erase_if(zombies, [](const Platform::Handle<RagdollZone>& inside) { return inside.IsGone(); });
    Ragdoll& ragdoll = zone->Ragdoll();
    ragdoll.ActivateRagdoll();
    ragdoll.AddRandomTorque();
    for (Platform::Rigidbody* body : ragdoll.Rigidbodies())
        body->AddVelocityChange(pushForce.XY());
    zombies.push_back(zone->HandleOf<RagdollZone>());
}

void RagdollActivator::OnTriggerExit(Platform::Collider& other)
{
    RagdollZone* zone = other.GetComponent<RagdollZone>();
    if (!zone) return;
    for (std::size_t i = zombies.size(); i-- > 0;)
    {
        if (zombies[i].Get() != zone) continue;
        zombies.erase(zombies.begin() + static_cast<std::ptrdiff_t>(i));
        zone->Ragdoll().ChangeMask(layerMaskIndex);
        // Without its zone the zombie can never be launched again, even if it tumbles back out.
        GetScene().Destroy(zone->GetGameObject());
        return;
    }
}

} // namespace Veltmoor
