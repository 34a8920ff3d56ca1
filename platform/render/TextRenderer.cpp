#include "platform/render/TextRenderer.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/Utf8.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Veltmoor::Platform
{

void TextRenderer::Submit(RenderSystem& system)
{
    if (text.empty() || fontSize <= 0) return;
    const Affine2 world = WorldMatrix();
    const float scale = world.MeanScale();
    // While its scale moves (a pop-in with its overshoot, a pop-out) the label keeps the glyphs of its
    // unscaled size and the quads scale them, instead of opening a font for every few pixels of the way;
    // once its scale holds, it is rasterised at the size it has.
    const bool animating = scale != lastScale_;
    lastScale_ = scale;
    const int pixels = PixelSize(system.Draws().PixelsPerUnit(DrawSpace::World), animating ? 1.0f : scale);
    Font& font = system.Fonts().Get(face, pixels);
    const float unitsPerPixel = fontSize / static_cast<float>(pixels);

    TextStyle s = style;
    s.color = s.color * material.color;
    const float wrapPixels = maxWidth > 0 ? maxWidth / unitsPerPixel : 0.0f;
    s.wrap = wrapPixels > 0;
    layout_.Update(font, text, wrapPixels, s.lineSpacing);
    const Vector2 measured = layout_.Size();
    const Rect box{0.0f, 0.0f, wrapPixels > 0 ? wrapPixels : measured.x, measured.y};
    size_ = {box.width * unitsPerPixel, box.height * unitsPerPixel};

    // Pixels run y down from the block's top-left; the world runs y up from the anchor.
    Affine2 pxToLocal;
    pxToLocal.a = unitsPerPixel;
    pxToLocal.d = -unitsPerPixel;
    pxToLocal.t = {-anchor.x * box.width * unitsPerPixel, anchor.y * box.height * unitsPerPixel};
    system.Text().Draw(system.Draws(), StateFor(NoTexture), font, layout_, box, s, world * pxToLocal);
}

int TextRenderer::PixelSize(float pixelsPerUnit, float scale) const
{
    return std::min(FontLibrary::QuantizedSize(fontSize * scale * pixelsPerUnit), 256);
}

void TextRenderer::PrepareGlyphs(std::string_view sample)
{
    RenderSystem* system = GetScene().GetSystem<RenderSystem>();
    if (!system || fontSize <= 0) return;
    // Before the first frame the draw list has not seen the camera yet: the view comes from the camera.
    const float pixelsPerUnit = system->NextView().PixelsPerUnit();
    Font& font = system->Fonts().Get(face, PixelSize(pixelsPerUnit, WorldMatrix().MeanScale()));
    for (std::size_t at = 0; at < sample.size();)
        font.RasterGlyph(Utf8::Next(sample, at));
}

} // namespace Veltmoor::Platform
