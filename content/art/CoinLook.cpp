/*
 * Draws a coin's face and hands out its texture. Texture looks the name up first and paints only
 * on a miss, so scenes that use the same store share one picture. Face lays down the discs and
 * then stamps the worth on them, digit by digit, from a seven-segment table. NameOf gives the key
 * for both the lookup and the adding, so the two agree.
 */
#include "content/art/CoinLook.h"

#include "content/art/ShapePainter.h"
#include "platform/render/TextureStore.h"

#include <string>

namespace Veltmoor
{

using Platform::Color;
using Platform::Image;
using Shape = ShapePainter;

namespace
{
// Segments a..g of a seven-segment digit, as bits 0..6: top, upper right, lower right, bottom, lower left,
// upper left, middle.
constexpr unsigned char segmentsOf[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// One digit in the box at (left, top) of `w` × `h` pixels, strokes `stroke` wide.
void Digit(ShapePainter& p, int digit, float left, float top, float w, float h, float stroke, Color color)
{
    const float r = left + w, b = top + h, m = top + h / 2;
    // Row s is the stroke for bit s of segmentsOf, so the two orders must change together.
    const struct
    {
        float ax, ay, bx, by;
    } segments[7] = {{left, top, r, top}, {r, top, r, m},       {r, m, r, b},   {left, b, r, b},
                     {left, m, left, b},  {left, top, left, m}, {left, m, r, m}};
    for (int s = 0; s < 7; ++s)
        if (segmentsOf[digit] & (1 << s))
            p.Fill(Shape::Segment(segments[s].ax, segments[s].ay, segments[s].bx, segments[s].by, stroke),
                   color);
}
} // namespace

Image CoinLook::Face(int worth)
{
    Image image(Pixels, Pixels);
    ShapePainter p(image);
    const float c = Pixels / 2.0f;
    p.Fill(Shape::Circle(c, c, c - 1), Rim);
    p.Body(Shape::Circle(c, c, c - 7), {Fill, 0.0f, c + 10, true});
    p.Fill(Shape::Circle(c - 14, c - 16, 9), Shine.WithAlpha(0.75f));
    if (worth >= 100)
    {
        // The inner ring of the big faces.
        p.Fill(Shape::Circle(c, c, c - 12), Rim);
        // Radius 33 over the 36 before it leaves a ring 3 pixels wide.
        p.Body(Shape::Circle(c, c, c - 15), {Fill, 0.0f, c + 10, false});
    }
    // worth must not be negative: a minus sign would index outside the digit table.
    const std::string text = std::to_string(worth);
    const float count = static_cast<float>(text.size());
    const float height = count > 2 ? 30.0f : 38.0f;
    const float width = count > 2 ? 13.0f : (count > 1 ? 16.0f : 20.0f);
    const float stroke = count > 2 ? 5.0f : 6.5f;
    // Half a stroke sticks out on either side of a digit, so neighbours keep 3 clear pixels. For
    // 100, three widths of 13 and two gaps of 8 make 55, and the first digit starts at 48 - 27.5 =
    // 20.5.
    const float gap = stroke + 3.0f;
    const float total = count * width + (count - 1) * gap;
    float left = c - total / 2;
    for (const char ch : text)
    {
        Digit(p, ch - '0', left, c - height / 2, width, height, stroke, Digits);
        left += width + gap;
    }
    return image;
}

std::string CoinLook::NameOf(int worth)
{
    return "coin_" + std::to_string(worth);
}

Platform::TextureId CoinLook::Texture(Platform::TextureStore& textures, int worth)
{
    if (const Platform::TextureId id = textures.FindByName(NameOf(worth)); id != Platform::NoTexture)
        return id;
    return textures.Add(Face(worth), NameOf(worth));
}

} // namespace Veltmoor
