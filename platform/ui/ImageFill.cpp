#include "platform/ui/ImageFill.h"

#include "platform/core/Mathf.h"
#include "platform/ui/Polygon.h"

#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
ImageFill::Piece OnePlane(Vector2 normal, float offset)
{
    ImageFill::Piece p;
    p.normals[0] = normal;
    p.offsets[0] = offset;
    p.planes = 1;
    return p;
}

// Direction at `degrees` measured clockwise from straight up.
Vector2 Clock(float degrees)
{
    const float r = degrees * Mathf::Deg2Rad;
    return {std::sin(r), std::cos(r)};
}

// The points swept clockwise from direction `from` to `to` (at most half a turn) around `centre`:
// to the right of `from` and to the left of `to`.
ImageFill::Piece Wedge(Vector2 centre, float fromDeg, float toDeg)
{
    const Vector2 a = Clock(fromDeg), b = Clock(toDeg);
    ImageFill::Piece p;
    // Right of a (clockwise side): cross(a, p - c) <= 0, i.e. dot((-a.y, a.x), p) <= dot((-a.y, a.x), c).
    p.normals[0] = {-a.y, a.x};
    p.offsets[0] = Vector2::Dot(p.normals[0], centre);
    // Left of b: cross(b, p - c) >= 0.
    p.normals[1] = {b.y, -b.x};
    p.offsets[1] = Vector2::Dot(p.normals[1], centre);
    p.planes = 2;
    return p;
}
} // namespace

ImageFill::ImageFill(FillMethod method, FillOrigin origin, float amount, bool clockwise)
    : method_(method), origin_(origin), amount_(Mathf::Clamp01(std::isnan(amount) ? 0.0f : amount)),
      clockwise_(clockwise)
{
}

bool ImageFill::IsFull() const
{
    return method_ == FillMethod::None || amount_ >= 1.0f;
}
bool ImageFill::IsEmpty() const
{
    return method_ != FillMethod::None && amount_ <= 0.0f;
}

std::size_t ImageFill::Pieces(Rect rect, std::array<Piece, 2>& out) const
{
    if (IsEmpty()) return 0;
    if (IsFull())
    {
        out[0] = Piece{};
        return 1;
    }
    const float f = amount_;
    switch (method_)
    {
    case FillMethod::Horizontal:
        out[0] = origin_ == FillOrigin::Right ? OnePlane({-1, 0}, -(rect.x + rect.width * (1 - f)))
                                              : OnePlane({1, 0}, rect.x + rect.width * f);
        return 1;
    case FillMethod::Vertical:
        out[0] = origin_ == FillOrigin::Top ? OnePlane({0, -1}, -(rect.y + rect.height * (1 - f)))
                                            : OnePlane({0, 1}, rect.y + rect.height * f);
        return 1;
    case FillMethod::Radial360:
    {
        const Vector2 c = rect.Center();
        const float sweep = 360.0f * f;
        // Counter-clockwise sweeps mirror the clockwise one: start where it would end.
        const float from = clockwise_ ? 0.0f : 360.0f - sweep;
        if (sweep <= 180.0f)
        {
            out[0] = Wedge(c, from, from + sweep);
            return 1;
        }
        out[0] = Wedge(c, from, from + 180.0f);
        out[1] = Wedge(c, from + 180.0f, from + sweep);
        return 2;
    }
    case FillMethod::None:
        break;
    }
    out[0] = Piece{};
    return 1;
}

Polygon ImageFill::Clip(const Polygon& shape, const Piece& piece)
{
    Polygon out = shape;
    for (std::size_t i = 0; i < piece.planes; ++i)
        out = out.ClippedBy(piece.normals[i], piece.offsets[i]);
    return out;
}

} // namespace Veltmoor::Platform
