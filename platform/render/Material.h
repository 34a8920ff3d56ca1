#pragma once
// How a renderer's geometry is coloured: colour times texture, plus emitted light when emission is on
// (the final colour is colour * texture + emission; hit flashes switch emission on for a moment).
#include "platform/core/Color.h"
#include "platform/render/TextureId.h"

namespace Veltmoor::Platform
{

struct Material
{
    Color color = Color::White();
    Color emission = Color::Black();
    bool emissionEnabled = false;
    /// NoTexture draws the geometry untextured (white).
    TextureId mainTexture = NoTexture;

    bool Emits() const
    {
        return emissionEnabled && emission.a > 0 && (emission.r > 0 || emission.g > 0 || emission.b > 0);
    }
};

} // namespace Veltmoor::Platform
