#include "game/enemies/Shadow.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/CreatedShadowEvent.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor
{

void Shadow::SetParts(Platform::Transform& followed, Platform::SpriteRenderer& sprite)
{
    parent = followed.GetGameObject().GetHandle();
    spriteRenderer = &sprite;
}

Platform::Transform* Shadow::Parent() const
{
    Platform::GameObject* object = parent.Get();
    return object ? &object->GetTransform() : nullptr;
}

void Shadow::Awake()
{
    // Free of the body, so it neither tumbles with it nor goes when the body is destroyed: the service
    // sees the body gone and removes the shadow itself.
    GetTransform().SetParent(nullptr, true);
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(CreatedShadowEvent(this));
}

} // namespace Veltmoor
