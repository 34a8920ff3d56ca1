#pragma once
// Draws its material's texture on a quad of `size` world units around `pivot`, at the object's world
// position, angle and scale; flips mirror the picture, not the placement.
#include "platform/core/Rect.h"
#include "platform/render/Renderer.h"

namespace Veltmoor::Platform
{

class SpriteRenderer : public Renderer
{
public:
    /// Width and height in world units (before the transform's scale).
    Vector2 size{1.0f, 1.0f};
    /// Point of the quad at the object's position: (0, 0) lower-left, (0.5, 0.5) centre, (1, 1) upper-right.
    Vector2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
    /// Part of the texture shown (texture space: origin top-left, 0..1, v down), for sheets and atlases.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Submit(RenderSystem& system) override;
};

} // namespace Veltmoor::Platform
