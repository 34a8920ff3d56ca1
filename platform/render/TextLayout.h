#pragma once
// Breaks UTF-8 text into lines for a font: at newlines, and (when a wrap width is given) at spaces or,
// for a word longer than the width, between characters. Keeps its buffers between uses, and a copy of
// the text it laid out, so a label that keeps its text, font and box is laid out once, not every frame.
#include "platform/core/Vector2.h"

#include <cstddef>
#include <string>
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
    // Room for a short label's lines and text, so the first ones laid out in play cost no allocation.
    TextLayout()
    {
        lines_.reserve(4);
        text_.reserve(32);
    }

    /// Lays `text` out with `font`; `wrapWidth` in pixels, 0 or less wraps only at newlines.
    void Build(Font& font, std::string_view text, float wrapWidth = 0.0f, float lineSpacing = 1.0f);
    /// Builds only when the font, text, wrap width or spacing differ from the last build; true when it
    /// did. A font is told apart by its object (one face at one pixel size), which must outlive the layout's
    /// use.
    bool Update(Font& font, std::string_view text, float wrapWidth = 0.0f, float lineSpacing = 1.0f);

    /// The text last laid out, which the lines' offsets index.
    const std::string& Text() const { return text_; }

    const std::vector<TextLine>& Lines() const { return lines_; }
    /// Pixels from one line's top to the next.
    float LineAdvance() const { return lineAdvance_; }
    /// Width of the widest line and the height of all lines, in pixels (0 x 0 for empty text).
    Vector2 Size() const;

private:
    std::vector<TextLine> lines_;
    std::string text_;
    const Font* font_ = nullptr;
    float wrapWidth_ = 0.0f;
    float lineSpacing_ = 1.0f;
    float lineAdvance_ = 0.0f;
    float lineHeight_ = 0.0f;
};

} // namespace Veltmoor::Platform
