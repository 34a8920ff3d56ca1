#pragma once
// The visible part of a turret, on the turret's root object: its hit box, the object that carries its
// sprites (hidden and shown by the invulnerability flicker), and every sprite, recoloured and re-sorted
// as one. Being the root, it is what a companion turret hands over when it takes the player's place.
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class BoxCollider;
class GameObject;
class SpriteRenderer;
} // namespace Platform

class GraphicHolder final : public Platform::Component
{
public:
    /// The tag of the bodies whose touch kills (zombie parts, bosses, boxes).
    static constexpr const char* DeadZoneTag = "Dead Zone";

    /// Editor references, given by the template: the trigger box on this object (so its contacts reach
    /// OnTriggerEnter; its half-width bounds the movement), the sprites' parent and every sprite. All lie
    /// in this object's tree and live as long as it does.
    void SetParts(Platform::BoxCollider& collider, Platform::GameObject& graphic,
                  std::vector<Platform::SpriteRenderer*> skins);

    Platform::BoxCollider* Collider() const { return collider; }
    Platform::GameObject* Graphic() const { return graphic; }
    const std::vector<Platform::SpriteRenderer*>& Skins() const { return skins; }

    /// Tints every sprite with `color` (white shows them as painted).
    void ChangeColor(Platform::Color color);
    /// Moves every sprite to `sortingLayer` and adds `orderModifier` to its order in layer.
    void ChangeSorting(int sortingLayer, int orderModifier);

    /// Raised when a dead-zone body enters the hit box.
    Platform::Event<>& OnHit() { return onHit; }

    void OnTriggerEnter(Platform::Collider& other) override;

private:
    Platform::BoxCollider* collider = nullptr;
    Platform::GameObject* graphic = nullptr;
    std::vector<Platform::SpriteRenderer*> skins;
    Platform::Event<> onHit;
};

} // namespace Veltmoor
