/*
 * Turns text into lines, each a byte range with a width, in one pass from left to right. Update
 * compares its inputs with those the last Build stored and builds again only when one differs.
 * Build copies the text first, so the ranges index that copy, and Size derives the block's extent
 * from the finished lines.
 */
#include "platform/render/TextLayout.h"

#include "platform/render/Font.h"
#include "platform/render/Utf8.h"

#include <algorithm>

namespace Veltmoor::Platform
{

bool TextLayout::Update(Font& font, std::string_view text, float wrapWidth, float lineSpacing)
{
    if (font_ == &font && wrapWidth_ == wrapWidth && lineSpacing_ == lineSpacing && text_ == text)
        return false;
    Build(font, text, wrapWidth, lineSpacing);
    return true;
}

void TextLayout::Build(Font& font, std::string_view text, float wrapWidth, float lineSpacing)
{
    text_.assign(text.data(), text.size()); // safe when `text` views this layout's own Text()
    text = text_;
    font_ = &font;
    wrapWidth_ = wrapWidth;
    lineSpacing_ = lineSpacing;
    lines_.clear();
    lineHeight_ = font.LineHeight();
    lineAdvance_ = font.LineHeight() * (lineSpacing > 0 ? lineSpacing : 1.0f);
    if (text.empty()) return;
    const bool wrap = wrapWidth > 0;

    std::size_t lineBegin = 0;
    float width = 0.0f;
    char32_t prev = 0;
    // The latest run of spaces on the current line: where the line may end, and where the next starts.
    bool inSpaces = false;
    bool haveBreak = false;
    std::size_t breakBegin = 0, breakResume = 0;
    float widthBeforeBreak = 0.0f, widthAtResume = 0.0f;

    // Used at a newline and at the end of the text. A line that ends in spaces takes the width
    // measured before them.
    auto endLine = [&](std::size_t end) {
        lines_.push_back({lineBegin, end, inSpaces ? widthBeforeBreak : width});
    };

    for (std::size_t i = 0; i < text.size();)
    {
        const std::size_t at = i;
        const char32_t c = Utf8::Next(text, i);
        if (c == U'\n')
        {
            endLine(inSpaces ? breakBegin : at);
            lineBegin = i;
            width = 0.0f;
            prev = 0;
            inSpaces = haveBreak = false;
            continue;
        }
        if (c == U' ')
        {
            // Only the first space of a run sets where the line may end; each further one just
            // moves the point where the next line resumes.
            if (!inSpaces)
            {
                breakBegin = at;
                widthBeforeBreak = width;
            }
            inSpaces = haveBreak = true;
            width += font.Kerning(prev, c) + font.Advance(c);
            breakResume = i;
            widthAtResume = width;
            prev = c;
            continue; // spaces may hang past the edge; they are not drawn at a wrap
        }
        float advance = font.Kerning(prev, c) + font.Advance(c);
        // Requiring a character already on the line keeps a width narrower than one glyph from
        // producing empty lines.
        if (wrap && width + advance > wrapWidth && at > lineBegin)
        {
            if (haveBreak && breakBegin > lineBegin)
            {
                lines_.push_back({lineBegin, breakBegin, widthBeforeBreak});
                lineBegin = breakResume;
                // The part of the word already measured moves down with it. With 10 pixel
                // advances, no kerning and a wrap width of 50, "abc def" overflows at 'e': the
                // line "abc" is 30 wide, and 50 - 40 leaves 10 for 'd'.
                width -= widthAtResume;
            }
            else
            {
                lines_.push_back({lineBegin, at, width});
                lineBegin = at;
                width = 0.0f;
                // The character now starts a line, so kerning against its predecessor no longer
                // applies.
                advance = font.Advance(c);
            }
            haveBreak = false;
        }
        inSpaces = false;
        width += advance;
        prev = c;
    }
    // Text ending in a newline gets a last, empty line here.
    endLine(inSpaces ? breakBegin : text.size());
}

Vector2 TextLayout::Size() const
{
    if (lines_.empty()) return {};
    float widest = 0.0f;
    for (const TextLine& l : lines_)
        widest = std::max(widest, l.width);
    // The last line adds its plain height, not the advance: three lines of height 20 at spacing
    // 1.5 give 30 * 2 + 20 = 80.
    return {widest, lineAdvance_ * static_cast<float>(lines_.size() - 1) + lineHeight_};
}

} // namespace Veltmoor::Platform
