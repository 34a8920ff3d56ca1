/*
 * Builds the sprite's quad around its pivot in local space, moves the corners through the world
 * matrix and submits them, then submits the emission for the same texture.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/RenderSystem.h"

namespace Veltmoor::Platform
{

void SpriteRenderer::Submit(RenderSystem& system)
{
    const Affine2 m = WorldMatrix();
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    Rect uv = uvRect;
    if (flipX)
    {
        // Starting at the far edge with a negative width mirrors the region: x 0.25, width 0.5
        // becomes x 0.75, width -0.5.
        uv.x += uv.width;
        uv.width = -uv.width;
    }
    if (flipY)
    {
        uv.y += uv.height;
        uv.height = -uv.height;
    }
    const TextureId texture = material.mainTexture;
    system.Draws().AddQuad(StateFor(texture),
                           {m.Apply({x0, y1}), m.Apply({x1, y1}), m.Apply({x1, y0}), m.Apply({x0, y0})},
                           material.color, uv);
    SubmitEmission(system, texture);
}

} // namespace Veltmoor::Platform
