#pragma once
// How much of an image is drawn: a fraction 0..1 revealed from one side (bars), or swept around the
// centre clockwise from the top (timers). The fill is a set of half-planes that clip the image's shape,
// so rounded corners, borders and sprites all fill the same way.
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <array>
#include <cstddef>

namespace Veltmoor::Platform
{

class Polygon;

enum class FillMethod
{
    None,
    Horizontal,
    Vertical,
    Radial360
};

/// The side a bar grows from; for Radial360 only Top is used (the sweep starts at twelve o'clock).
enum class FillOrigin
{
    Left,
    Right,
    Bottom,
    Top
};

class ImageFill
{
public:
    /// A convex region: up to two half-planes dot(normal, p) <= offset, in the rectangle's local space.
    struct Piece
    {
        std::array<Vector2, 2> normals{};
        std::array<float, 2> offsets{};
        std::size_t planes = 0;
    };

    ImageFill() = default;
    ImageFill(FillMethod method, FillOrigin origin, float amount, bool clockwise = true);

    FillMethod Method() const { return method_; }
    FillOrigin Origin() const { return origin_; }
    float Amount() const { return amount_; }
    bool Clockwise() const { return clockwise_; }

    /// True when nothing is cut away (no method, or the whole amount).
    bool IsFull() const;
    /// True when nothing is drawn.
    bool IsEmpty() const;

    /// The convex pieces whose union is the filled part of `rect` (at most two: a radial sweep past half
    /// a turn is split in halves). Returns how many were written.
    std::size_t Pieces(Rect rect, std::array<Piece, 2>& out) const;
    /// `shape` clipped by one piece.
    static Polygon Clip(const Polygon& shape, const Piece& piece);

private:
    FillMethod method_ = FillMethod::None;
    FillOrigin origin_ = FillOrigin::Left;
    float amount_ = 1.0f;
    bool clockwise_ = true;
};

} // namespace Veltmoor::Platform
