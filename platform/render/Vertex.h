#pragma once
// One corner of a triangle as the backend receives it: screen pixels (y down), 8-bit colour, texture UV.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

#include <cstdint>

namespace Veltmoor::Platform
{

struct Vertex
{
    Vector2 position;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    Vector2 uv;

    static Vertex Make(Vector2 position, Color color, Vector2 uv)
    {
        Vertex v;
        v.position = position;
        v.r = color.R8();
        v.g = color.G8();
        v.b = color.B8();
        v.a = color.A8();
        v.uv = uv;
        return v;
    }
    /// This vertex's colour at another corner: quads take one colour for all four.
    Vertex At(Vector2 otherPosition, Vector2 otherUv) const
    {
        Vertex v = *this;
        v.position = otherPosition;
        v.uv = otherUv;
        return v;
    }
    bool operator==(const Vertex&) const = default;
};

} // namespace Veltmoor::Platform
