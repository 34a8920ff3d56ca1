#pragma once
// The second-chance window: over a dimmed, frozen game a panel asks whether to continue, with the
// advertisement button and its running-out bar, the life button (use one, or buy one for crystals when
// there is none) and a quiet refusal. It animates on real time, since the game stands still under it.
namespace Veltmoor
{

class LevelProgressTween;
class ScoreCounterTween;

namespace Platform
{
class Scene;
} // namespace Platform

namespace Screens
{

class SecondChance
{
public:
    static constexpr const char* CanvasName = "Second Chance";
    /// Object paths a player (or the bot) presses.
    static constexpr const char* WatchAdsPath = "Second Chance/Window/Panel/Watch Ad/Button";
    static constexpr const char* UseLifePath = "Second Chance/Window/Panel/Have Life/Use Life/Button";
    static constexpr const char* BuyLifePath = "Second Chance/Window/Panel/No Life/Buy Life/Button";
    static constexpr const char* RefusePath = "Second Chance/Window/Panel/Refuse";

    /// Builds the window on its own canvas above the play screen; the two widgets collapse while it is up.
    static void Build(Platform::Scene& scene, LevelProgressTween* levelProgress, ScoreCounterTween* score);
};

} // namespace Screens
} // namespace Veltmoor
