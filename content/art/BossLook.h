#pragma once
// The bosses' pictures and their shell, painted at PixelsPerUnit from the world sizes below, which the
// boss templates lay out with. Each kind has its own silhouette and colour, far from the zombies' greens
// and blues, so it reads as the boss at a glance on a phone.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Image.h"

namespace Veltmoor
{

class BossLook
{
public:
    static constexpr float PixelsPerUnit = 100.0f;

    /// A horned, hovering skull-head with two round eyes.
    static constexpr Platform::Vector2 FirstSize{3.6f, 3.0f};
    static constexpr Platform::Color FirstFill = Platform::Color::Hex(0xC25BD9);
    /// An armoured, wide flyer with one great eye and three gun ports.
    static constexpr Platform::Vector2 SecondSize{4.0f, 2.8f};
    static constexpr Platform::Color SecondFill = Platform::Color::Hex(0xE8783A);
    /// A spiked ball that spins; its eyes close when it pauses.
    static constexpr float ThirdRadius = 1.3f;
    static constexpr Platform::Color ThirdFill = Platform::Color::Hex(0xD94A5A);
    static constexpr Platform::Vector2 ShellSize{0.42f, 0.42f};
    static constexpr Platform::Color ShellCore = Platform::Color::Hex(0xFFD2E0);
    static constexpr Platform::Color ShellGlow = Platform::Color::Hex(0xFF3B6B);

    /// With its eyes open or closed (a blink).
    static Platform::Image First(bool eyesOpen);
    static Platform::Image Second(bool eyesOpen);
    /// With its eyes open or closed.
    static Platform::Image Third(bool eyesOpen);
    static Platform::Image Shell();
};

} // namespace Veltmoor
