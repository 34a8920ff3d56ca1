#pragma once
// What the tutorial shows a new player: a hint to hold a finger on the screen during the first level,
// then a finger pointing at the upgrade's buy button with a hint to spend the gold, and a panel that keeps
// the level from being started before the upgrade is bought.
namespace Veltmoor
{

class HideBeyondScreen;
class WinGameView;

namespace Platform
{
class AudioClip;
}

namespace Platform
{
class Scene;
}

namespace Screens
{

class Tutorial
{
public:
    static constexpr const char* CanvasName = "Tutorial";
    static constexpr const char* HintPath = "Tutorial/Hint";
    static constexpr const char* BlockPath = "Tutorial/Block";

    /// `upgrades` is the panel hidden during the first level; `win` the win screens the upgrade stage waits
    /// for.
    static void Build(Platform::Scene& scene, HideBeyondScreen& upgrades, WinGameView* win,
                      const Platform::AudioClip* hint);
};

} // namespace Screens
} // namespace Veltmoor
