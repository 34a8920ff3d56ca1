/*
 * Adds a glow as a child object of the parent, with an additive sprite renderer on it, so it
 * follows the parent and brightens what is drawn behind it.
 */
#include "content/art/Glow.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

Platform::SpriteRenderer& Glow::Add(Platform::GameObject& parent, Platform::TextureId texture,
                                    Platform::Vector2 size, Platform::Color color, int sortingLayer,
                                    int orderInLayer, const char* name)
{
    auto& glow = parent.GetScene().CreateObject(name, &parent).AddComponent<Platform::SpriteRenderer>();
    glow.size = size;
    glow.material.mainTexture = texture;
    glow.material.color = color;
    glow.blend = Platform::BlendMode::Additive;
    glow.sortingLayer = sortingLayer;
    glow.orderInLayer = orderInLayer;
    // The renderer lives on the new child, so the reference is good only as long as that object.
    return glow;
}

} // namespace Veltmoor
