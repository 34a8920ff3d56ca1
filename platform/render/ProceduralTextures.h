#pragma once
// The images the game's look is made of, generated at start instead of shipped: gradients, the glow
// used behind bright things, noise and simple patterns. Shape masks use white colour so a vertex
// colour tints them; linear filtering then never shows dark fringes.
#include "platform/core/Color.h"
#include "platform/render/Image.h"

#include <cstdint>

namespace Veltmoor::Platform
{

class ProceduralTextures
{
public:
    /// A small opaque white square: the texture of untextured geometry.
    static Image White();
    /// White with an alpha that falls smoothly from 1 in the centre to 0 at the edge; drawn additive
    /// behind shells, coins and pickups. `size` in pixels (at least 8).
    static Image Glow(int size = 128);
    /// A white disc whose edge fades over `softness` (0..1 of the radius); smoke and dust particles.
    static Image SoftDisc(int size = 64, float softness = 0.35f);
    /// `top` at the first row to `bottom` at the last; `height` rows of `width` pixels.
    static Image VerticalGradient(Color top, Color bottom, int height = 256, int width = 4);
    /// `inner` in the centre to `outer` at the edge of the inscribed circle (and beyond, in the corners).
    static Image RadialGradient(Color inner, Color outer, int size = 128);
    /// Tileable smooth value noise: `cells` lattice cells across for the first octave, each further
    /// octave twice as fine at half the weight; values map from `low` to `high`. Seeded, so repeatable.
    static Image ValueNoise(int size = 128, int cells = 8, int octaves = 3, std::uint64_t seed = 1,
                            Color low = Color::Black(), Color high = Color::White());
    /// `count` stripes of `a` and `b` across a tileable square, anti-aliased; diagonal at 45 degrees
    /// when asked.
    static Image Stripes(int size = 64, int count = 4, Color a = Color::White(), Color b = Color::Clear(),
                         bool diagonal = true);
    /// A tileable grid of `perRow` x `perRow` anti-aliased dots of `radius` (fraction of a cell, 0..0.5).
    static Image Dots(int size = 64, int perRow = 4, float radius = 0.25f, Color dot = Color::White(),
                      Color background = Color::Clear());
};

} // namespace Veltmoor::Platform
