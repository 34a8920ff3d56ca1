#include "platform/render/TextRenderer.h"

#include "platform/render/RenderSystem.h"

#include <algorithm>

namespace Veltmoor::Platform
{

void TextRenderer::Submit(RenderSystem& system)
{
    if (text.empty() || fontSize <= 0) return;
    const Affine2 world = WorldMatrix();
    const float scale = world.MeanScale();
    // While it shrinks (a pop-in, a pop-out) the label keeps the glyphs of its unscaled size and the
    // quads scale them down, instead of opening a font for every few pixels of the way; once its scale
    // holds, it is rasterised at the size it has.
    const bool shrinking = scale < 0.999f && scale != lastScale_;
    lastScale_ = scale;
    const float onScreen =
        fontSize * (shrinking ? 1.0f : scale) * system.Draws().PixelsPerUnit(DrawSpace::World);
    const int pixels = std::min(FontLibrary::QuantizedSize(onScreen), 256);
    Font& font = system.Fonts().Get(face, pixels);
    const float unitsPerPixel = fontSize / static_cast<float>(pixels);

    TextStyle s = style;
    s.color = s.color * material.color;
    const float wrapPixels = maxWidth > 0 ? maxWidth / unitsPerPixel : 0.0f;
    s.wrap = wrapPixels > 0;
    layout_.Update(font, text, wrapPixels, s.lineSpacing);
    const Vector2 measured = layout_.Size();
    const Rect box{0.0f, 0.0f, wrapPixels > 0 ? wrapPixels : measured.x, measured.y};

    // Pixels run y down from the block's top-left; the world runs y up from the anchor.
    Affine2 pxToLocal;
    pxToLocal.a = unitsPerPixel;
    pxToLocal.d = -unitsPerPixel;
    pxToLocal.t = {-anchor.x * box.width * unitsPerPixel, anchor.y * box.height * unitsPerPixel};
    system.Text().Draw(system.Draws(), StateFor(NoTexture), font, layout_, box, s, world * pxToLocal);
}

} // namespace Veltmoor::Platform
