#pragma once
// Helpers for tests that read a rendered frame: how far two colours are apart, and a zoomed copy of a
// strip of the frame to write out for a person to look at.
#include "platform/core/Color.h"
#include "platform/render/Image.h"

#include <algorithm>
#include <cstdlib>

namespace Veltmoor::Platform::Testing
{

/// Channel distance between two 8-bit colours (the largest of r, g, b differences).
inline int ColorDistance(Color a, Color b)
{
    return std::max({std::abs(a.R8() - b.R8()), std::abs(a.G8() - b.G8()), std::abs(a.B8() - b.B8())});
}

/// `rows` rows of `shot` from `top`, each pixel repeated `zoom` times across and down.
inline Image Zoomed(const Image& shot, int top, int rows, int zoom)
{
    Image out(shot.Width() * zoom, rows * zoom);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            out.Set(x, y, shot.Get(x / zoom, top + y / zoom));
    return out;
}

} // namespace Veltmoor::Platform::Testing
