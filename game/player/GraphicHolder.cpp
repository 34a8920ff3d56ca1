/*
 * Passes one colour or one sorting change on to the sprites given to SetParts, and turns a trigger
 * contact with a body tagged as deadly into onHit.
 */
#include "game/player/GraphicHolder.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor
{

void GraphicHolder::SetParts(Platform::BoxCollider& collider, Platform::GameObject& graphic,
                             std::vector<Platform::SpriteRenderer*> skins)
{
    this->collider = &collider;
    this->graphic = &graphic;
    this->skins = std::move(skins);
}

void GraphicHolder::ChangeColor(Platform::Color color)
{
    for (Platform::SpriteRenderer* skin : skins)
        skin->material.color = color;
}

void GraphicHolder::ChangeSorting(int sortingLayer, int orderModifier)
{
    for (Platform::SpriteRenderer* skin : skins)
    {
        skin->sortingLayer = sortingLayer;
        // Added to each sprite's own order, so the sprites keep their stacking among themselves; a
        // repeated call adds the modifier again.
        skin->orderInLayer += orderModifier;
    }
}

void GraphicHolder::OnTriggerEnter(Platform::Collider& other)
{
    if (other.GetGameObject().CompareTag(DeadZoneTag)) onHit.Invoke();
}

} // namespace Veltmoor
