#pragma once
// How a block of text sits in its box: colour, horizontal and vertical alignment, wrapping, spacing.
#include "platform/core/Color.h"

#include <cstdint>

namespace Veltmoor::Platform
{

enum class TextAlign : std::uint8_t
{
    Left,
    Center,
    Right
};

enum class TextVerticalAlign : std::uint8_t
{
    Top,
    Middle,
    Bottom
};

struct TextStyle
{
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    /// Breaks lines at spaces (or inside a word longer than the box) to fit the box's width.
    bool wrap = true;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;
};

} // namespace Veltmoor::Platform
