#include "platform/ui/UiImage.h"

#include "platform/core/Mathf.h"
#include "platform/ui/Polygon.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

void UiImage::SetBorder(float width, Color color)
{
    Change(borderWidth_, width > 0 ? width : 0.0f);
    Change(borderColor_, color);
}

void UiImage::SetGradientBottom(Color bottom)
{
    Change(gradient_, true);
    Change(gradientBottom_, bottom);
}

void UiImage::SetShadow(const Shadow& shadow)
{
    hasShadow_ = true;
    shadow_ = shadow;
    shadow_.blur = std::max(0.0f, shadow.blur);
    Repaint();
}

void UiImage::SetTexture(TextureId texture, Rect uv)
{
    Change(texture_, texture);
    Change(uv_, uv);
}

void UiImage::SetFillAmount(float amount)
{
    Change(fillAmount_, std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount));
}

int UiImage::Segments(float radiusPixels) const
{
    if (shape_ == ImageShape::Ellipse) return std::clamp(static_cast<int>(radiusPixels * 0.8f), 24, 120);
    // Small corners need relatively more steps: at phone size a 12-pixel corner with a handful of steps
    // reads as a bevel.
    return std::clamp(static_cast<int>(std::ceil(radiusPixels * 0.8f)), 6, 24);
}

Polygon UiImage::Outline(Rect rect, float radius, int segments) const
{
    if (shape_ == ImageShape::Ellipse) return Polygon::Ellipse(rect, segments);
    return Polygon::RoundedRect(rect, radius, segments);
}

void UiImage::Paint(UiPainter& painter)
{
    Rect r = GetRectTransform().GetRect();
    if (r.width <= 0 || r.height <= 0) return;
    // Invisible touch catchers (a list's viewport) cost no triangles.
    const bool bodyVisible = FinalColor().a > 0 || (gradient_ && gradientBottom_.a > 0);
    if (!bodyVisible && (borderWidth_ <= 0 || borderColor_.a <= 0) && (!hasShadow_ || shadow_.color.a <= 0))
        return;
    const float ppu = 1.0f / painter.UnitsPerPixel();
    const float maxRadius = std::min(r.width, r.height) * 0.5f;
    const float radius = shape_ == ImageShape::Ellipse ? maxRadius : std::min(cornerRadius_, maxRadius);
    const int segments = Segments(radius * ppu);
    const Polygon outer = Outline(r, radius, segments);
    const ImageFill fill = Fill();

    if (hasShadow_ && fill.IsFull() && shadow_.color.a > 0)
    {
        const Color s = shadow_.color * Color(1, 1, 1, Tint().a * GetColor().a);
        const Polygon core = outer.Offset(-shadow_.blur * 0.5f).Translated(shadow_.offset);
        painter.Convex(core, s);
        painter.Band(core, outer.Offset(shadow_.blur * 0.5f).Translated(shadow_.offset), s,
                     s.WithAlpha(0.0f));
    }

    painter.SetFill(fill, r);
    const Color top = FinalColor();
    // A colour override (a disabled button's grey) stands for the whole face: the gradient and the
    // border give way to it too, or a disabled button would keep its colour at the bottom and edge.
    const bool overridden = HasColorOverride();
    const Color bottom = gradient_ && !overridden ? gradientBottom_ * Tint() : top;
    const float border = std::min(borderWidth_, maxRadius);
    Polygon body = outer;
    Color edge;
    if (border > 0)
    {
        const Rect inner{r.x + border, r.y + border, r.width - 2 * border, r.height - 2 * border};
        // A sliver of radius keeps the inner outline's point count equal to the outer one's.
        const float innerRadius = radius > 0 ? std::max(radius - border, 1e-3f) : 0.0f;
        body = Outline(inner, innerRadius, segments);
        const Color b = overridden ? top.Shade(OverrideBorderShade) : borderColor_ * Tint();
        painter.Band(body, outer, b, b);
        edge = b;
    }
    const UiPainter::UvMap uv{r, uv_};
    painter.GradientConvex(body, top, bottom, r.y, r.y + r.height, texture_,
                           texture_ != NoTexture ? &uv : nullptr);
    // A textured body has no single edge colour; its texture carries its own soft edge.
    if (border > 0)
        painter.EdgeFringe(outer, edge);
    else if (texture_ == NoTexture)
        painter.EdgeFringe(outer, top, bottom, r.y, r.y + r.height);
    painter.ClearFill();
}

} // namespace Veltmoor::Platform
