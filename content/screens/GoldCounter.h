#pragma once
// The level's gold on screen: the counter pill at the top centre that collected coins fly into (shown
// while a level is played), and the lost-level gold offer (hidden until the lose screen opens it), both
// driven by the gold view on the same holder.
namespace Veltmoor
{

class CurrenciesTween;
class CurrenciesVaultView;
class GoldHolderView;

namespace Platform
{
class Scene;
}

namespace Screens
{

class GoldCounter
{
public:
    static constexpr const char* CanvasName = "Gold Canvas";
    /// The lost-level offer's buttons, for scripts and the bot.
    static constexpr const char* OfferGetPath = "Gold Canvas/Gold/Gold Offer/Get";
    static constexpr const char* OfferDeclinePath = "Gold Canvas/Gold/No Thanks";
    static constexpr const char* CounterCanvasName = "Gold Counter";
    /// The counter's pill, which lies over the purse's gold pill.
    static constexpr const char* CounterPath = "Gold Counter/Counter/Level Gold";

    /// Builds its own screen canvases into the game scene being built (whose player already exists): the
    /// offer's above the main screen's, the counter's just above the purse's pills. The counter changes
    /// during play, and a canvas of its own keeps those changes from touching the other panels.
    /// `purse` (may be null) is the purse's panel, which the counter hands its number to after a win;
    /// `pills` (may be null) moves the purse's pills, and from now on the counter with the gold pill.
    static GoldHolderView& Build(Platform::Scene& scene, CurrenciesVaultView* purse, CurrenciesTween* pills);
};

} // namespace Screens
} // namespace Veltmoor
