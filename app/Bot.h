#pragma once
// --bot: a simple player for headless and windowed runs. It plays through the input alone, as a person
// would: while a level is played it holds finger 0 under the most dangerous zombie or bonus box (the one
// nearest the turret), stepping around boss shells falling toward it, drives under a fallen pickup when
// there is none and lifts it when there is neither; between levels it buys the cheapest booster pack the
// crystals cover (a button of the booster row, the pack's tile, close) and the cheapest upgrade the purse
// covers by pressing the upgrade panel's tab and buy button, and it presses through the screens. It reads
// the scene to see what is there but never calls the game to act. It draws no random numbers, so with the
// game's --seed a run repeats exactly.
#include "content/screens/ShownScreen.h"
#include "game/economy/UpgradeType.h"
#include "game/foundation/BonusType.h"
#include "platform/core/Connection.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Handle.h"

#include <string_view>
#include <vector>

namespace Veltmoor
{
class BaseEnemy;
class GameScene;
class Level;
class OnEnemyCreatedEvent;
namespace Platform
{
class Container;
class Engine;
class Input;
} // namespace Platform
} // namespace Veltmoor

namespace Veltmoor::App
{

class Bot
{
public:
    /// Frames the bot lets pass after a change of screen or one of its own taps, so that a panel has slid
    /// in and a tap is not taken for the previous one's second half.
    static constexpr int Pause = 30;

    Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    /// Looks at the game and feeds this frame's input; call once before each frame, while `game` is loaded.
    void Act(Platform::Engine& engine, GameScene& game);

private:
    enum class Shopping
    {
        Look,    // find the cheapest track the purse covers
        Confirm, // its tab was pressed: press buy once the panel shows it
        Done     // one purchase per break between levels
    };

    enum class BoosterShopping
    {
        Look,  // find the cheapest booster pack the crystals cover, for the kind owned least
        Buy,   // its shop was opened: press the pack's tile
        Close, // bought: close the shop
        Done   // one pack per break between levels
    };

    void Watch(const OnEnemyCreatedEvent& created);
    void Play(Platform::Engine& engine, Platform::Container& services);
    /// One choice on the second-chance window.
    void Continue(Platform::Engine& engine, Platform::Container& services);
    /// A press on the UI element at `path`; false when there is nothing there to press.
    static bool Tap(Platform::Engine& engine, std::string_view path);
    /// One press toward a ready reward case or daily VIP reward: open it, tap it, close it; false when
    /// none waits or is on screen.
    bool Collect(Platform::Engine& engine, Platform::Container& services);
    /// One press on the upgrade panel, or false when there is nothing (more) to buy.
    bool Shop(Platform::Engine& engine, Platform::Container& services);
    /// One press toward a booster pack, or false when there is nothing (more) to do for one.
    bool ShopBoosters(Platform::Engine& engine, Platform::Container& services);
    const BaseEnemy* MostDangerous(Platform::Vector2 turret);
    /// `x`, or a column beside it when a boss shell is falling toward it.
    float AvoidBossShells(Platform::Container& services, Platform::Vector2 turret, float x,
                          float halfWidth) const;
    /// A point of pixel column `x` (clamped to the screen) that is not over UI, if one of a few heights is.
    bool PlayfieldPoint(Platform::Engine& engine, float x, Platform::Vector2& at) const;
    void Lift(Platform::Input& input);

    std::vector<Platform::Handle<BaseEnemy>> enemies; // everything created, pruned as it goes
    Platform::Connection created;
    const Level* seenLevel = nullptr;
    Screens::Screen seenScreen = Screens::Screen::Start;
    int quiet = 0; // frames since the screen changed or the bot last tapped
    int tries = 0; // presses made on this screen
    bool fingerDown = false;
    Platform::Vector2 fingerAt;
    Shopping shopping = Shopping::Look;
    UpgradeType chosenTrack = UpgradeType::BulletsPerSecond;
    BoosterShopping boosterShopping = BoosterShopping::Look;
    int chosenTile = 0;
};

} // namespace Veltmoor::App
