#pragma once
// Breaks UTF-8 text into lines for a font: at newlines, and (when a wrap width is given) at spaces or,
// for a word longer than the width, between characters. Keeps its buffers between uses.
#include "platform/core/Vector2.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Veltmoor::Platform
{

class Font;

struct TextLine
{
    std::size_t begin = 0; ///< byte offsets into the laid-out text; spaces at a wrap are left out
    std::size_t end = 0;
    float width = 0.0f; ///< pixels, trailing spaces not counted
};

class TextLayout
{
public:
    /// Lays `text` out with `font`; `wrapWidth` in pixels, 0 or less wraps only at newlines.
    void Build(Font& font, std::string_view text, float wrapWidth = 0.0f, float lineSpacing = 1.0f);

    const std::vector<TextLine>& Lines() const { return lines_; }
    /// Pixels from one line's top to the next.
    float LineAdvance() const { return lineAdvance_; }
    /// Width of the widest line and the height of all lines, in pixels (0 x 0 for empty text).
    Vector2 Size() const;

private:
    std::vector<TextLine> lines_;
    float lineAdvance_ = 0.0f;
    float lineHeight_ = 0.0f;
};

} // namespace Veltmoor::Platform
