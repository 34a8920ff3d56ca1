/*
 * Keeps a list of handles to shadows, filled by creation events, and walks it every tick to move,
 * size and fade each shadow under its body. The list does not keep shadows alive, so each tick
 * resolves the handles again and drops entries whose shadow or body is gone.
 */
#include "game/enemies/Shadows.h"

#include "game/enemies/Shadow.h"
#include "game/enemies/ShadowsSettings.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/CreatedShadowEvent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

Shadows::Shadows(const ShadowsSettings& settings, Platform::BoxCollider& ground)
    : settings(settings), ground(ground)
{
}

void Shadows::Initialize()
{
    if (EventsBus* bus = EventsBus::Instance()) created = bus->Subscribe<&Shadows::AddShadow>(this);
}

void Shadows::AddShadow(const CreatedShadowEvent& event)
{
    if (Shadow* shadow = event.Shadow()) shadows.push_back(shadow->HandleOf<Shadow>());
}

void Shadows::Tick()
{
    const float groundTop = ground.GetBounds().Max().y;
    // Runs from the back, so erasing entry i shifts only entries already handled and none is
    // skipped.
    for (std::size_t i = shadows.size(); i-- > 0;)
    {
        Shadow* shadow = shadows[i].Get();
        Platform::Transform* parent = shadow ? shadow->Parent() : nullptr;
        if (!parent)
        {
            // A shadow is detached from its body and outlives it, so it is destroyed here; if the
            // shadow itself went first, only its handle is dropped.
            if (shadow) shadow->GetScene().Destroy(shadow->GetGameObject());
            shadows.erase(shadows.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const Platform::Vector3 body = parent->Position();
        Platform::Transform& t = shadow->GetTransform();
        t.SetPositionAndAngle({body.x, groundTop, 0.0f}, 0.0f);
        // Free of the body, it no longer takes the zombie's size from the hierarchy.
        const float width = parent->LossyScale().x;
        t.SetLocalScale({width, width, 1.0f});
        if (Platform::SpriteRenderer* sprite = shadow->SpriteRenderer())
            sprite->material.color = sprite->material.color.WithAlpha(settings.AlphaAt(groundTop - body.y));
    }
}

void Shadows::Dispose()
{
    // Disconnecting first means no event can refill the list after it is cleared.
    created.Disconnect();
    shadows.clear();
}

} // namespace Veltmoor
