#pragma once
// A drawn UI element: a flat or textured rectangle (optionally with rounded corners) or ellipse, with an
// optional border, vertical gradient and soft drop shadow, drawn whole or filled to a fraction (bars,
// timers). Everything is in reference units, so a corner radius of 24 looks the same at every size.
#include "platform/core/Rect.h"
#include "platform/render/TextureId.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageFill.h"

namespace Veltmoor::Platform
{

class Polygon;

enum class ImageShape
{
    Rectangle, // with the corner radius (0: sharp corners; half the short side: a pill)
    Ellipse    // inscribed in the rectangle
};

class UiImage final : public Graphic
{
public:
    /// How much darker than an override colour the border is drawn while the override is set.
    static constexpr float OverrideBorderShade = 0.72f;

    struct Shadow
    {
        Color color{0.0f, 0.0f, 0.0f, 0.3f};
        Vector2 offset{0.0f, -6.0f}; // local units, y up: negative drops it below
        float blur = 14.0f;          // width of the soft edge, local units
    };

    ImageShape Shape() const { return shape_; }
    void SetShape(ImageShape shape) { Change(shape_, shape); }
    float CornerRadius() const { return cornerRadius_; }
    /// Local units; clamped at draw time to half the shorter side. Negative reads as 0.
    void SetCornerRadius(float radius) { Change(cornerRadius_, radius < 0 ? 0.0f : radius); }

    /// A band of `width` units inside the edge in `color` (tinted like the body). Width 0 removes it.
    void SetBorder(float width, Color color);
    float BorderWidth() const { return borderWidth_; }
    Color BorderColor() const { return borderColor_; }

    /// Colour at the bottom edge; the colour set with SetColor is the top. Drawn flat until set.
    void SetGradientBottom(Color bottom);
    void ClearGradient() { Change(gradient_, false); }

    /// A soft shadow under the whole shape. Not drawn while the fill cuts part of the shape away.
    void SetShadow(const Shadow& shadow);
    void ClearShadow() { Change(hasShadow_, false); }
    bool HasShadow() const { return hasShadow_; }

    /// Draws `texture` (region `uv`, texture space 0..1 with v down) stretched over the shape, tinted
    /// by the colour. NoTexture draws flat colour.
    void SetTexture(TextureId texture, Rect uv = {0, 0, 1, 1});
    TextureId Texture() const { return texture_; }

    void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillOrigin(FillOrigin origin) { Change(fillOrigin_, origin); }
    /// 0..1 (clamped; NaN reads as 0). Ignored while the fill method is None.
    void SetFillAmount(float amount);
    float FillAmount() const { return fillAmount_; }
    /// Radial fills sweep clockwise from the top by default.
    void SetFillClockwise(bool clockwise) { Change(fillClockwise_, clockwise); }
    ImageFill Fill() const { return {fillMethod_, fillOrigin_, fillAmount_, fillClockwise_}; }

    void Paint(UiPainter& painter) override;
    bool KeepsMesh() const override { return true; }

private:
    Polygon Outline(Rect rect, float radius, int segments) const;
    int Segments(float radiusPixels) const;

    ImageShape shape_ = ImageShape::Rectangle;
    float cornerRadius_ = 0.0f;
    float borderWidth_ = 0.0f;
    Color borderColor_ = Color::Black();
    bool gradient_ = false;
    Color gradientBottom_ = Color::White();
    bool hasShadow_ = false;
    Shadow shadow_;
    TextureId texture_ = NoTexture;
    Rect uv_{0, 0, 1, 1};
    FillMethod fillMethod_ = FillMethod::None;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
};

} // namespace Veltmoor::Platform
