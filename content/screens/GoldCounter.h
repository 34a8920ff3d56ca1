#pragma once
// The level's gold on screen: the counter pill at the top centre that collected coins fly into (shown
// while a level is played), and the lost-level gold offer (hidden until the lose screen opens it), both
// driven by the gold view on the same holder.
namespace Veltmoor
{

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

    /// Builds its own screen canvas, above the main screen's, into the game scene being built (whose
    /// player already exists): the counter changes during play, and a canvas of its own keeps those
    /// changes from touching the main screen's panels.
    /// `purse` (may be null) is the purse's panel, which the counter hands its number to after a win.
    static GoldHolderView& Build(Platform::Scene& scene, CurrenciesVaultView* purse);
};

} // namespace Screens
} // namespace Veltmoor
