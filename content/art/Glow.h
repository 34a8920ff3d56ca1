#pragma once
// The soft additive halo that makes shells, coins, bonuses and boss shots read as light at phone size: a
// child sprite of the glow texture under the object's own sprite.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/TextureId.h"

namespace Veltmoor
{

namespace Platform
{
class GameObject;
class SpriteRenderer;
} // namespace Platform

class Glow
{
public:
    /// Adds a child of `parent` named `name` drawing `texture` (the store's glow) additively at `size` in
    /// `color`, in `sortingLayer` at `orderInLayer`.
    static Platform::SpriteRenderer& Add(Platform::GameObject& parent, Platform::TextureId texture,
                                         Platform::Vector2 size, Platform::Color color, int sortingLayer,
                                         int orderInLayer, const char* name = "Glow");
};

} // namespace Veltmoor
