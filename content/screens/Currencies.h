#pragma once
// The currency panels: gold, crystals and lives in pills along the top, and their places for each screen
// state. They have a canvas of their own over the windows, so the lives stay readable over the second
// chance's dimmed screen and the purse over the pause and the shops.
namespace Veltmoor
{

class CurrenciesTween;
class CurrenciesVaultView;

namespace Platform
{
class Scene;
}

namespace Screens
{

class Currencies
{
public:
    static constexpr const char* CanvasName = "Currencies";
    /// Over every window but the black screen; the level's gold counter lies just above it.
    static constexpr int SortOrder = 41;
    /// Height of the top band the pills stand in, which full-screen windows leave free (canvas units).
    static constexpr float BandHeight = 150;
    static constexpr const char* GoldPath = "Currencies/Bar/Gold";
    static constexpr const char* CrystalsPath = "Currencies/Bar/Crystals";
    static constexpr const char* LivesPath = "Currencies/Bar/Lives";

    struct Widgets
    {
        CurrenciesVaultView* view; // writes the numbers
        CurrenciesTween* tween;    // moves the pills per screen state
    };

    /// Builds the panels into the game scene being built.
    static Widgets Build(Platform::Scene& scene);
};

} // namespace Screens
} // namespace Veltmoor
