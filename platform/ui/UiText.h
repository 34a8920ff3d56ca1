#pragma once
// UI text: UTF-8, a face and a size in reference units, a colour, one of nine alignments, wrapping at
// the rectangle's width, and best fit (the largest size between a minimum and a maximum at which the
// text fits the rectangle, for translations that run longer). Glyphs are rasterised at the size the text
// has on screen and placed on whole pixels, so small labels stay crisp. Touches pass through by default.
#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"

#include <string>

namespace Veltmoor::Platform
{

class TextPainter;

class UiText final : public Graphic
{
public:
    UiText() { raycastTarget_ = false; }

    const std::string& Text() const { return text_; }
    void SetText(std::string text)
    {
        if (text == text_) return;
        text_ = std::move(text);
        Repaint();
    }
    FontFace Face() const { return face_; }
    void SetFace(FontFace face) { Change(face_, face); }
    /// Reference units (a 1080-wide screen's pixels); at least 1.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { Change(fontSize_, size < 1 ? 1.0f : size); }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { Change(alignment_, alignment); }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { Change(wrap_, wrap); }
    /// Multiplies the font's line height.
    void SetLineSpacing(float spacing) { Change(lineSpacing_, spacing > 0 ? spacing : 1.0f); }
    float LineSpacing() const { return lineSpacing_; }

    /// With best fit the font size is ignored: the text takes the largest size in min..max that fits
    /// (min when nothing does). max below min reads as min.
    void SetBestFit(bool on, float minSize, float maxSize);
    bool BestFit() const { return bestFit_; }
    float BestFitMin() const { return bestMin_; }
    float BestFitMax() const { return bestMax_; }
    void SetBestFitMax(float maxSize) { SetBestFit(bestFit_, bestMin_, maxSize); }

    /// A copy of the glyphs drawn behind the text, `offset` local units away (y up), for legibility over
    /// busy backgrounds. A transparent colour turns it off.
    void SetShadow(Color color, Vector2 offset);

    /// The size the text was last drawn at, in reference units (the font size until drawn once).
    float AppliedFontSize() const { return applied_; }
    /// Width and height the text needs at the font size in local units, wrapped to `width` (0: no wrap).
    Vector2 PreferredSize(FontLibrary& fonts, TextPainter& measurer, float width = 0.0f) const;

    void Paint(UiPainter& painter) override;
    bool KeepsMesh() const override { return true; }
    bool SnapsToPixels() const override { return true; }

private:
    int PixelSize(UiPainter& painter, Vector2 boxPixels, float ppu);
    /// `ppu`: font pixels per local unit; `onPixelGrid`: font pixels are screen pixels, so upright
    /// glyphs may be snapped to them.
    void Glyphs(UiPainter& painter, Font& font, Color color, Vector2 shiftPixels, float ppu,
                bool onPixelGrid);

    std::string text_;
    FontFace face_ = FontFace::Regular;
    float fontSize_ = 40.0f;
    Alignment alignment_ = Alignment::MiddleCenter;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    bool bestFit_ = false;
    float bestMin_ = 10.0f, bestMax_ = 40.0f;
    Color shadowColor_ = Color::Clear();
    Vector2 shadowOffset_;
    float applied_ = 40.0f;
    // The element's scale against its canvas when last painted: a text that is shrinking (a pop-in,
    // a pop-out) keeps the glyphs of its size at rest and draws them smaller, instead of opening a font
    // for every frame's size.
    float lastScale_ = 1.0f;

    // Best fit is a search over font sizes; it is redone only when what it depends on changes.
    struct FitKey
    {
        std::string text;
        FontFace face = FontFace::Regular;
        int boxW = -1, boxH = -1, minPx = -1, maxPx = -1;
        bool wrap = true;
        float spacing = 1.0f;
    };
    FitKey fitKey_;
    int fitPixels_ = 0;
    // Kept between frames: laid out again only when the text, face, pixel size, width or spacing changes.
    TextLayout layout_;
};

} // namespace Veltmoor::Platform
