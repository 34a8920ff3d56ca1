#pragma once
// The booster buttons of the main screen, a row of three round buttons under the level pill (triple shot,
// small cannon, second turret, each with its count or a plus), and the booster shop window they open: a
// full-screen card with the kind's title, what it does and three packs bought with crystals.
namespace Veltmoor
{

enum class BonusType : int;

namespace Platform
{
class RectTransform;
class Scene;
} // namespace Platform

namespace Screens
{

class Boosters
{
public:
    static constexpr const char* CanvasName = "Booster Shop";
    /// Pack tiles in the shop window.
    static constexpr int Tiles = 3;
    /// Object paths a player (or a test) presses.
    static constexpr const char* RowPath = "Main Screen/Boosters/Row";
    static constexpr const char* WindowPath = "Booster Shop/Window";
    static constexpr const char* ClosePath = "Booster Shop/Window/Card/Close";
    /// The main-screen button of `kind` ("Main Screen/Boosters/Row/TripleShot").
    static const char* ButtonPath(BonusType kind);
    /// The shop's tile `index` (0…Tiles-1), in the order of the kind's packs.
    static const char* TilePath(int index);

    /// Builds the row into `canvas` (the main screen's) and the shop window on a canvas of its own.
    static void Build(Platform::Scene& scene, Platform::RectTransform& canvas);
};

} // namespace Screens
} // namespace Veltmoor
