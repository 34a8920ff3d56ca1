#pragma once
// The pictures of the skins: turret icons per colour and chassis, shell cores with their icons, and each
// background's far and near layers with a thumbnail for the list. Every picture is painted once into the
// texture store under the name SkinsSettings.json gives it ("skin_..."), so scene reloads share one copy.
#include "platform/core/Color.h"
#include "platform/render/Image.h"

#include <string>

namespace Veltmoor
{

namespace Platform
{
class TextureStore;
}

class SkinLooks
{
public:
    /// The domes of the turret skins beyond the three first turrets.
    static constexpr Platform::Color MintBody = Platform::Color::Hex(0x3FCF9E);
    static constexpr Platform::Color CrimsonBody = Platform::Color::Hex(0xE8474F);
    static constexpr Platform::Color VioletBody = Platform::Color::Hex(0x9B6BF2);

    enum class Chassis
    {
        Tracks,
        Hover,
        Wheels,
    };
    enum class Backdrop
    {
        NightTown,
        DuskRuins,
        BloodMoon,
        AuroraPeaks,
    };

    /// A turret seen from the front: its chassis, the dome in `body` and the barrel.
    static Platform::Image TurretIcon(Platform::Color body, Chassis chassis);
    /// A shell core in `core` with a rim of `rim`, at the shells' own size.
    static Platform::Image ShellCore(Platform::Color core, Platform::Color rim);
    /// The same shell large, tilted, in a glow of `rim`, for the shop.
    static Platform::Image ShellIcon(Platform::Color core, Platform::Color rim);
    /// The far layer (sky, lights) or the near one (silhouettes on transparency) at any size.
    static Platform::Image Far(Backdrop backdrop, int width, int height);
    static Platform::Image Near(Backdrop backdrop, int width, int height);
    /// Both layers in one small picture.
    static Platform::Image Thumbnail(Backdrop backdrop);
    /// The crystal prices are shown with.
    static Platform::Image Crystal();

    /// Paints every skin picture into `textures` the first time.
    static void Load(Platform::TextureStore& textures);
};

} // namespace Veltmoor
