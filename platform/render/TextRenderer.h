#pragma once
// A text label in the world (damage numbers, names over things): laid out like UI text but placed at
// the object's world pose. Glyphs are rasterised at (about) the size the label has on screen, so it
// stays sharp. The material tints the text; emission is not applied to text.
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextStyle.h"

#include <string>

namespace Veltmoor::Platform
{

class TextRenderer : public Renderer
{
public:
    /// UTF-8.
    std::string text;
    FontFace face = FontFace::Bold;
    /// Height of the font (its pixel size) in world units, before the transform's scale.
    float fontSize = 0.5f;
    /// Colour, alignment, wrapping and spacing; the material's colour tints `style.color`.
    TextStyle style{Color::White(), TextAlign::Center, TextVerticalAlign::Middle, true, 1.0f};
    /// Wrap width in world units; 0 keeps each line of `text` whole.
    float maxWidth = 0.0f;
    /// Which point of the text block sits at the object's position: (0, 0) top-left, (0.5, 0.5) centre,
    /// (1, 1) bottom-right.
    Vector2 anchor{0.5f, 0.5f};

    void Submit(RenderSystem& system) override;
    /// Rasterises now the glyphs `sample` (UTF-8) needs at the size this label shows at its current
    /// scale, so the first time it shows them in play costs no raster work. Needs the scene's render
    /// system and camera; does nothing without them.
    void PrepareGlyphs(std::string_view sample);
    /// The text block's size in world units as last drawn, before the transform's scale (0 x 0 until
    /// drawn): for keeping a label on screen.
    Vector2 Size() const { return size_; }

private:
    int PixelSize(float pixelsPerUnit, float scale) const;

    // Kept between frames: it is laid out again only when the text, face, on-screen size or width changes.
    TextLayout layout_;
    float lastScale_ = 1.0f; // the transform's mean scale at the last submission
    Vector2 size_;
};

} // namespace Veltmoor::Platform
