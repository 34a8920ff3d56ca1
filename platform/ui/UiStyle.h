#pragma once
// The look every screen shares, in reference units at 1080×1920: the palette of panels, buttons and text,
// rounded corners with a darker border, a soft drop shadow, and the type sizes. UiFactory builds widgets
// with it; a screen that needs another look copies and changes one.
#include "platform/core/Color.h"
#include "platform/ui/UiImage.h"

namespace Veltmoor::Platform
{

enum class TextRole
{
    Title,  // bold, 84
    Button, // bold, 52
    Body,   // regular, 38
    Small   // regular, 28
};

enum class ButtonKind
{
    Primary,   // green
    Secondary, // blue
    Disabled   // grey, not interactable
};

struct UiStyle
{
    Color panel = Color::Hex(0x20263F, 0.92f);
    Color panelBorder = Color::Hex(0x3B4470);
    /// Sunken areas inside a panel: bar tracks, list rows, switch tracks.
    Color well = Color::Hex(0x161B30);
    Color primary = Color::Hex(0x3FCF6E);
    Color secondary = Color::Hex(0x3B82F6);
    Color disabled = Color::Hex(0x5A6078);
    Color gold = Color::Hex(0xFFCC33);
    Color textPrimary = Color::White();
    Color textSecondary = Color::Hex(0xB8C0E0);
    Color textOnGold = Color::Hex(0x3A2A00);

    float cornerRadius = 24.0f;
    float borderWidth = 4.0f;
    /// How much darker a button's border is than its face.
    float borderShade = 0.72f;
    UiImage::Shadow shadow{Color(0, 0, 0, 0.3f), {0.0f, -6.0f}, 18.0f};

    float titleSize = 84.0f;
    float buttonTextSize = 52.0f;
    float bodySize = 38.0f;
    float smallSize = 28.0f;
    /// Best fit never goes below this share of a role's size (Russian labels run long).
    float minFitShare = 0.6f;

    float TextSize(TextRole role) const;
    Color ButtonColor(ButtonKind kind) const;
};

} // namespace Veltmoor::Platform
