#pragma once
// The turret's pictures: a domed body per skin colour, the barrel, the tracked base of the default skin,
// the wheels and mudguard of the wheeled one, the hover pod and its two flame sizes, and the muzzle
// flash. Painted at PixelsPerUnit from the world sizes below, which the turret templates lay out with.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Image.h"
#include "platform/render/TextureId.h"

#include <string>

namespace Veltmoor
{

namespace Platform
{
class TextureStore;
}

class TurretLook
{
public:
    static constexpr float PixelsPerUnit = 100.0f;

    static constexpr Platform::Color YellowBody = Platform::Color::Hex(0xF2C14E);
    static constexpr Platform::Color PinkBody = Platform::Color::Hex(0xF06EAA);
    static constexpr Platform::Color DarkBlueBody = Platform::Color::Hex(0x4A72D9);
    static constexpr Platform::Color Barrel = Platform::Color::Hex(0xE0E4EE);
    static constexpr Platform::Color DarkParts = Platform::Color::Hex(0x2B2F3A);
    static constexpr Platform::Color FlameGlow = Platform::Color::Hex(0xFFB23F);
    static constexpr Platform::Color FlameCore = Platform::Color::Hex(0xFFF4B0);

    // World sizes of the pictures (width, height).
    static constexpr Platform::Vector2 BodySize{1.5f, 0.86f};
    static constexpr Platform::Vector2 BarrelSize{0.32f, 1.0f};
    static constexpr Platform::Vector2 TracksSize{1.7f, 0.44f};
    static constexpr Platform::Vector2 WheelSize{0.5f, 0.5f};
    static constexpr Platform::Vector2 MudguardSize{1.64f, 0.26f};
    static constexpr Platform::Vector2 HoverPodSize{1.56f, 0.3f};
    static constexpr Platform::Vector2 FlameSize{0.4f, 0.64f};
    static constexpr Platform::Vector2 FlashSize{0.64f, 0.64f};
    /// Where the barrel leaves the body: the dark mantlet's centre, up from the body's bottom edge.
    static constexpr float MantletHeight = 0.7f;
    /// The nozzles' x on the hover pod, either side of its middle.
    static constexpr float NozzleOffsetX = 0.4f;
    /// How far each flame reaches down from its nozzle, as drawn in its picture.
    static constexpr float SmallFlameLength = 0.3f;
    static constexpr float BigFlameLength = 0.6f;

    static Platform::Image Body(Platform::Color fill);
    static Platform::Image BarrelImage();
    static Platform::Image Tracks();
    static Platform::Image Wheel();
    static Platform::Image Mudguard();
    static Platform::Image HoverPod();
    /// Hangs from the picture's top edge; both sizes share one canvas, so swapping them keeps the quad.
    static Platform::Image Flame(bool big);
    static Platform::Image MuzzleFlash();

    /// Every picture in `textures`, under "turret_<part>" names: added the first time, found after that,
    /// so scene reloads share one copy.
    struct Textures
    {
        Platform::TextureId yellowBody, pinkBody, darkBlueBody, barrel, tracks, wheel, mudguard, hoverPod,
            smallFlame, bigFlame, muzzleFlash, laserBeam;
    };
    static Textures Load(Platform::TextureStore& textures);
    /// The body painted in `fill` under "turret_body_<name>": added the first time, found after that.
    static Platform::TextureId LoadBody(Platform::TextureStore& textures, Platform::Color fill,
                                        const std::string& name);
};

} // namespace Veltmoor
