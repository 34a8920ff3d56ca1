/*
 * Computes images pixel by pixel on the CPU: a plain white square, white masks that vary in alpha,
 * colour gradients, noise and two anti-aliased patterns. The functions share no state, and sizes
 * or counts that are too small are raised to a minimum instead of refused. The patterns turn a
 * pixel centre into a signed distance in pixels, which Coverage makes a blend weight for Over. The
 * noise works in two passes instead: it sums its octaves into a float field and picks colours only
 * once the lowest and highest sums are known.
 */
#include "platform/render/ProceduralTextures.h"

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Veltmoor::Platform
{

namespace
{
// Cubic ease for `t` in 0..1 with zero slope at both ends, so neighbouring noise cells meet
// without a visible crease. Smooth(0.25) is 0.0625 * 2.5 = 0.156.
float Smooth(float t)
{
    return t * t * (3.0f - 2.0f * t);
}

// Coverage of a pixel by an edge at signed distance `d` pixels (negative inside): a 1-pixel ramp.
float Coverage(float d)
{
    // An edge through the pixel centre (d = 0) covers half the pixel; d = -0.5 is fully inside and
    // d = 0.5 fully outside.
    return Mathf::Clamp01(0.5f - d);
}

// Transparent pixels keep the colour of their visible neighbours, so filtering never pulls in black.
Color Over(Color top, Color bottom, float coverage)
{
    // White at coverage 0.5 over a clear background stays white with half its alpha, and at
    // coverage 0 it is still white, with alpha 0.
    if (bottom.a <= 0.0f) return top.WithAlpha(top.a * coverage);
    return Color::Lerp(bottom, top, coverage);
}
} // namespace

Image ProceduralTextures::White()
{
    return Image(4, 4, Color::White());
}

Image ProceduralTextures::Glow(int size)
{
    size = std::max(size, 8);
    Image image(size, size, Color::White().WithAlpha(0));
    const float half = size * 0.5f;
    // The bell curve is still about 0.03 at radius 1. Subtracting that and dividing by what
    // remains keeps the centre at 1 and brings the rim to 0; otherwise the glow would end in a
    // faint visible circle. Halfway out (r2 = 0.25) alpha is about 0.40.
    const float floor = std::exp(-3.5f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            const float r2 = dx * dx + dy * dy;
            // Past the inscribed circle the rescaled curve would go negative, so the corners are
            // cut to 0.
            const float a = r2 >= 1.0f ? 0.0f : (std::exp(-3.5f * r2) - floor) / (1.0f - floor);
            image.Set(x, y, Color::White().WithAlpha(a));
        }
    return image;
}

Image ProceduralTextures::SoftDisc(int size, float softness)
{
    size = std::max(size, 4);
    softness = Mathf::Clamp(softness, 0.0f, 1.0f);
    Image image(size, size, Color::White().WithAlpha(0));
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float dx = x + 0.5f - half, dy = y + 0.5f - half;
            const float r = std::sqrt(dx * dx + dy * dy) / half;
            // One pixel measured in radii is the narrowest ramp, which anti-aliases a hard disc
            // and avoids dividing by a softness of 0. The fade lies inside the radius: with
            // softness 0.35 it runs from r = 0.65 to 1.
            const float edge = std::max(softness, 1.0f / half);
            const float a = Mathf::Clamp01((1.0f - r) / edge);
            image.Set(x, y, Color::White().WithAlpha(Smooth(a)));
        }
    return image;
}

Image ProceduralTextures::VerticalGradient(Color top, Color bottom, int height, int width)
{
    height = std::max(height, 2);
    width = std::max(width, 1);
    Image image(width, height);
    for (int y = 0; y < height; ++y)
    {
        // Dividing by height - 1 makes the last row exactly `bottom`; the minimum height of 2
        // keeps the divisor above 0.
        const Color c = Color::Lerp(top, bottom, static_cast<float>(y) / (height - 1));
        for (int x = 0; x < width; ++x)
            image.Set(x, y, c);
    }
    return image;
}

Image ProceduralTextures::RadialGradient(Color inner, Color outer, int size)
{
    size = std::max(size, 2);
    Image image(size, size);
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float dx = x + 0.5f - half, dy = y + 0.5f - half;
            // Corner pixels lie up to about 1.4 radii out; the clamp gives them plain `outer`.
            const float t = Mathf::Clamp01(std::sqrt(dx * dx + dy * dy) / half);
            image.Set(x, y, Color::Lerp(inner, outer, t));
        }
    return image;
}

Image ProceduralTextures::ValueNoise(int size, int cells, int octaves, std::uint64_t seed, Color low,
                                     Color high)
{
    size = std::max(size, 2);
    // The upper bound lets the first octave pass the `n <= size` test below, so the field receives
    // at least one layer.
    cells = std::clamp(cells, 1, size);
    octaves = std::clamp(octaves, 1, 8);
    Random random(seed);
    std::vector<float> field(static_cast<std::size_t>(size) * size, 0.0f);
    std::vector<float> lattice;
    float weight = 1.0f;
    // An octave whose lattice would be finer than the pixels ends the loop early. Size 128 with 8
    // cells and 3 octaves uses lattices of 8, 16 and 32 at weights 1, 0.5 and 0.25; with 100 cells
    // only the first octave runs.
    for (int o = 0, n = cells; o < octaves && n <= size; ++o, n *= 2, weight *= 0.5f)
    {
        // The lattice is refilled for each octave from the one generator, so the order and number
        // of draws are part of what a seed means: changing either changes existing textures.
        lattice.resize(static_cast<std::size_t>(n) * n);
        for (float& v : lattice)
            v = random.Value();
        const float scale = static_cast<float>(n) / size;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                // At size 128 and 8 cells the scale is 0.0625, so column 127 falls at 7.9375:
                // between lattice columns 7 and 0, nearly at column 0, where the next tile begins.
                const float fx = x * scale, fy = y * scale;
                const int x0 = static_cast<int>(fx) % n, y0 = static_cast<int>(fy) % n;
                const int x1 = (x0 + 1) % n, y1 = (y0 + 1) % n; // wraps: the texture tiles
                const float tx = Smooth(fx - std::floor(fx)), ty = Smooth(fy - std::floor(fy));
                auto at = [&](int lx, int ly) { return lattice[static_cast<std::size_t>(ly) * n + lx]; };
                const float top = Mathf::Lerp(at(x0, y0), at(x1, y0), tx);
                const float bottom = Mathf::Lerp(at(x0, y1), at(x1, y1), tx);
                field[static_cast<std::size_t>(y) * size + x] += weight * Mathf::Lerp(top, bottom, ty);
            }
    }
    // Stretches the sums so the lowest becomes `low` and the highest `high`, whatever the number
    // of octaves. Both are iterators into `field`, which must stay unchanged while they are used.
    const auto [lo, hi] = std::minmax_element(field.begin(), field.end());
    // A flat field would divide by nearly 0; with a range of 1 it comes out as `low` throughout.
    const float range = *hi - *lo > 1e-6f ? *hi - *lo : 1.0f;
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float v = (field[static_cast<std::size_t>(y) * size + x] - *lo) / range;
            image.Set(x, y, Color::Lerp(low, high, v));
        }
    return image;
}

Image ProceduralTextures::Stripes(int size, int count, Color a, Color b, bool diagonal)
{
    size = std::max(size, 2);
    // Keeps a period at least 2 pixels wide, one for each colour.
    count = std::clamp(count, 1, size / 2);
    Image image(size, size);
    const float period = static_cast<float>(size) / count;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Along x + y a diagonal stripe pattern with an integer count per side still tiles.
            const float u = diagonal ? (x + y + 1.0f) * 0.5f : x + 0.5f;
            const float phase = std::fmod(u, period);
            const float halfWidth = period * 0.25f;
            // Stripe `a` fills the middle half of each period. With size 64 and 4 upright stripes
            // the period is 16 and `a` spans 4 to 12: column 3 has d = 0.5 (no coverage), column 4
            // has d = -0.5 (full).
            const float d = std::fabs(phase - period * 0.5f) - halfWidth; // < 0 inside stripe `a`
            // One pixel across a diagonal stripe moves `u` by only 0.707, so the distance is
            // multiplied by the root of 2 to be in pixels again and keep the edge ramp 1 pixel
            // wide.
            const float scale = diagonal ? 1.41421356f : 1.0f;
            image.Set(x, y, Over(a, b, Coverage(d * scale)));
        }
    return image;
}

Image ProceduralTextures::Dots(int size, int perRow, float radius, Color dot, Color background)
{
    size = std::max(size, 2);
    perRow = std::clamp(perRow, 1, size / 2);
    radius = Mathf::Clamp(radius, 0.0f, 0.5f);
    Image image(size, size);
    const float cell = static_cast<float>(size) / perRow;
    // Size 64 with 4 dots per row gives 16-pixel cells, so radius 0.25 is 4 pixels; at 0.5
    // neighbouring dots touch.
    const float r = radius * cell;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Folds the whole grid into one cell and measures from its centre, so a single
            // distance test serves all dots.
            const float cx = std::fmod(x + 0.5f, cell) - cell * 0.5f;
            const float cy = std::fmod(y + 0.5f, cell) - cell * 0.5f;
            const float d = std::sqrt(cx * cx + cy * cy) - r;
            image.Set(x, y, Over(dot, background, Coverage(d)));
        }
    return image;
}

} // namespace Veltmoor::Platform
