#include "app/Bot.h"

#include "app/UiPress.h"
#include "content/GameScene.h"
#include "content/screens/AchievementDone.h"
#include "content/screens/Boosters.h"
#include "content/screens/GoldCounter.h"
#include "content/screens/LevelEnd.h"
#include "content/screens/OfflineRevenue.h"
#include "content/screens/RewardCase.h"
#include "content/screens/SecondChance.h"
#include "content/screens/ShownScreen.h"
#include "content/screens/StartArea.h"
#include "content/screens/Upgrades.h"
#include "content/screens/Vip.h"
#include "game/bonuses/BonusView.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/UpgradeType.h"
#include "game/economy/UpgradeView.h"
#include "game/economy/UpgradesView.h"
#include "game/economy/boosters/BoosterShop.h"
#include "game/economy/boosters/Boosters.h"
#include "game/enemies/BaseEnemy.h"
#include "game/enemies/Boss.h"
#include "game/enemies/BossAttack.h"
#include "game/enemies/BossShell.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/events/OnEnemyCreatedEvent.h"
#include "game/level/Level.h"
#include "game/level/flow/SecondChance.h"
#include "game/level/flow/SecondChanceSettings.h"
#include "game/level/flow/WinGameView.h"
#include "game/player/Player.h"
#include "game/rewards/BossRewardCaseView.h"
#include "game/rewards/DailySubscriptionCaseView.h"
#include "game/rewards/RewardCaseHolderView.h"
#include "game/rewards/RewardCaseView.h"
#include "game/rewards/Subscription.h"
#include "game/rewards/SubscriptionView.h"
#include "game/store/PacksSettings.h"
#include "game/store/RewardCaseHolder.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace Veltmoor::App
{

using namespace Platform;

namespace
{
constexpr int Finger = 0;
// Heights tried for the finger, as fractions of the screen from the top: above the turret and clear of
// the panels at the top and the bottom; the first one not over UI is used.
constexpr float Heights[] = {0.6f, 0.45f, 0.75f, 0.3f};

// A zombie lower than this above the turret, and nearer than the width sideways, may come down on it
// (world units). Chosen by playing level 1 on several seeds: narrower and the turret is crushed under the
// zombie it shoots, wider and it spends the level dodging.
constexpr float DodgeHeight = 3.0f;
constexpr float DodgeWidth = 3.5f;
// Boss shells are watched from this far above the turret and stepped around by this much.
constexpr float ShellWatchHeight = 6.0f;
constexpr float ShellDodgeWidth = 1.3f;

Vector2 Flat(Vector3 v)
{
    return {v.x, v.y};
}
} // namespace

Bot::Bot()
{
    enemies.reserve(256);
}

void Bot::Watch(const OnEnemyCreatedEvent& event)
{
    if (BaseEnemy* enemy = event.BaseEnemy()) enemies.push_back(enemy->HandleOf<BaseEnemy>());
}

void Bot::Act(Engine& engine, GameScene& game)
{
    Container* services = game.Context().Container();
    if (!services) return;
    if (!created.Connected())
        if (EventsBus* bus = EventsBus::Instance()) created = bus->Subscribe<&Bot::Watch>(this);
    const Level& level = services->Resolve<Level>();
    const Screens::Screen screen = Screens::ShownScreen::Of(engine.GetScene(), *services);
    if (&level != seenLevel || screen != seenScreen)
    {
        // A new screen: a reload brings a new level service, a start or an end a new screen.
        seenLevel = &level;
        seenScreen = screen;
        quiet = 0;
        tries = 0;
        if (screen == Screens::Screen::Start || screen == Screens::Screen::Win)
        {
            shopping = Shopping::Look;
            boosterShopping = BoosterShopping::Look;
        }
    }
    ++quiet;
    if (screen == Screens::Screen::Play)
    {
        Play(engine, *services);
        return;
    }
    if (fingerDown)
    {
        Lift(engine.GetInput());
        quiet = 0;
        return;
    }
    if (quiet < Pause) return;
    quiet = 0;
    switch (screen)
    {
    case Screens::Screen::Start:
        // The pay for time away waits on its card over the start screen: taken plainly.
        if (Tap(engine, Screens::OfflineRevenue::TakePath)) break;
        if (!Collect(engine, *services) && !ShopBoosters(engine, *services) && !Shop(engine, *services))
            Tap(engine, Screens::StartArea::TouchPath);
        break;
    case Screens::Screen::Win:
        // An achievement's announcement covers the screen until it is closed.
        if (Tap(engine, Screens::AchievementDone::ClosePath)) break;
        // A boss's crystals come in a case, which is opened and closed before the sequence plays on.
        if (const auto* boss = engine.GetScene().FindObjectOfType<BossRewardCaseView>();
            boss && boss->CurrentCase())
        {
            if (boss->CurrentCase()->CanOpen())
                Tap(engine, Screens::RewardCase::BossCasePath);
            else if (boss->CurrentCase()->ButtonsUsable())
                Tap(engine, Screens::RewardCase::BossClosePath);
            break;
        }
        // The touch to the next level is there only once the sequence has ended.
        if (const WinGameView* win = engine.GetScene().FindObjectOfType<WinGameView>();
            win && win->IsWaitingForNextLevel() && !ShopBoosters(engine, *services) &&
            !Shop(engine, *services))
            Tap(engine, Screens::LevelEnd::NextLevelPath);
        break;
    case Screens::Screen::SecondChance:
        Continue(engine, *services);
        break;
    case Screens::Screen::Lose:
        if (Tap(engine, Screens::AchievementDone::ClosePath)) break;
        // The gold offer first: an advertisement once, then no thanks; then back to the start. A press
        // before the offer has opened is no try.
        if (Tap(engine,
                tries == 0 ? Screens::GoldCounter::OfferGetPath : Screens::GoldCounter::OfferDeclinePath))
            ++tries;
        else
            Tap(engine, Screens::LevelEnd::TryAgainPath);
        break;
    case Screens::Screen::Play:
        break;
    }
}

void Bot::Continue(Engine& engine, Container& services)
{
    const SecondChance& chance = services.Resolve<SecondChance>();
    if (chance.Data().SecondChanceType() == SecondChanceType::Await) return; // the window is still opening
    // An advertisement while the bar runs, once; else a life, a bought life, or no.
    if (tries++ == 0 && chance.Data().AdsChanceAvailable() &&
        Tap(engine, Screens::SecondChance::WatchAdsPath))
        return;
    if (chance.LifeCount() > 0 && Tap(engine, Screens::SecondChance::UseLifePath)) return;
    const PackSettings& life = services.Resolve<PacksSettings>().Get(chance.Settings().LifePack());
    if (static_cast<float>(services.Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Crystals)) >=
            life.Pack().Purchase().count &&
        Tap(engine, Screens::SecondChance::BuyLifePath))
        return;
    Tap(engine, Screens::SecondChance::RefusePath);
}

bool Bot::Tap(Engine& engine, std::string_view path)
{
    std::string why;
    return PressUiElement(engine, path, Finger, why);
}

void Bot::Play(Engine& engine, Container& services)
{
    const Player& player = services.Resolve<Player>();
    const Vector2 turret = Flat(player.GetTransform().Position());
    const GameCameraData& screen = services.Resolve<GameCameraData>();
    const BaseEnemy* target = MostDangerous(turret);
    Input& input = engine.GetInput();
    Vector2 at;
    // With nothing to shoot, a pickup lying about is worth the drive. A boss fight has its own rhythm
    // (flying in, shells to step around): there the finger lifts with nothing to shoot or fetch.
    const BonusView* pickup = target ? nullptr : engine.GetScene().FindObjectOfType<BonusView>();
    if (!screen.GameCamera() || (!target && !pickup && services.Resolve<BossAttack>().CurrentBoss()))
    {
        if (fingerDown) Lift(input);
        return;
    }
    // Under the target to shoot it, unless it is about to come down on the turret: then step aside by
    // more than its reach, toward the roomier side, and come back under it once it has bounced up again.
    // With nothing to shoot or fetch the finger stays down over the turret, as a player's does, so the
    // game does not drop into its slow motion between zombies.
    const Vector2 enemy = target   ? Flat(target->MainTransform()->Position())
                          : pickup ? Flat(pickup->GetTransform().Position())
                                   : turret;
    float x = enemy.x;
    if (target && enemy.y - turret.y < DodgeHeight && std::abs(enemy.x - turret.x) < DodgeWidth)
    {
        const float side = turret.x >= enemy.x ? 1.0f : -1.0f;
        const float away = enemy.x + side * DodgeWidth;
        x = std::abs(away) < screen.HalfScreenWidth() - 0.5f ? away : enemy.x - side * DodgeWidth;
    }
    x = AvoidBossShells(services, turret, x, screen.HalfScreenWidth());
    if (!PlayfieldPoint(engine, screen.GameCamera()->WorldToScreen({x, enemy.y}).x, at))
    {
        if (fingerDown) Lift(input);
        return;
    }
    if (!fingerDown)
        input.PointerDown(Finger, at);
    else if (at.x != fingerAt.x || at.y != fingerAt.y)
        input.PointerMove(Finger, at);
    fingerDown = true;
    fingerAt = at;
}

float Bot::AvoidBossShells(Container& services, Vector2 turret, float x, float halfWidth) const
{
    // A boss shell falling toward the column the turret is heading for: that column moves beside it.
    const Boss* boss = services.Resolve<BossAttack>().CurrentBoss();
    if (!boss) return x;
    for (int i = 0; i < boss->ShellsCount(); ++i)
    {
        const BossShell* shell = boss->ShellAt(i);
        if (!shell || !shell->GetGameObject().ActiveInHierarchy()) continue;
        const Vector2 at = Flat(shell->GetTransform().Position());
        if (at.y < turret.y || at.y - turret.y > ShellWatchHeight || std::abs(at.x - x) >= ShellDodgeWidth)
            continue;
        const float side = x >= at.x ? 1.0f : -1.0f;
        const float away = at.x + side * ShellDodgeWidth;
        x = std::abs(away) < halfWidth - 0.5f ? away : at.x - side * ShellDodgeWidth;
    }
    return x;
}

const BaseEnemy* Bot::MostDangerous(Vector2 turret)
{
    // The enemy that will reach the turret first is, near enough, the one nearest it now: the lowest
    // tumbling body, or the one coming down on top of it.
    std::erase_if(enemies, [](const Handle<BaseEnemy>& e) { return !e || e->IsRemoved(); });
    const BaseEnemy* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Handle<BaseEnemy>& handle : enemies)
    {
        const BaseEnemy& enemy = *handle;
        const HitableType type = enemy.HitableType();
        if (!enemy.IsAvailable() || !enemy.MainTransform() ||
            (type != HitableType::Zombie && type != HitableType::Boss && type != HitableType::BonusBox))
            continue;
        const Vector2 at = Flat(enemy.MainTransform()->Position());
        const float distance = std::hypot(at.x - turret.x, at.y - turret.y);
        if (distance < best)
        {
            best = distance;
            nearest = &enemy;
        }
    }
    return nearest;
}

bool Bot::PlayfieldPoint(Engine& engine, float x, Vector2& at) const
{
    const Rect viewport = engine.Render().Backend().Viewport();
    x = std::clamp(x, 1.0f, viewport.width - 1.0f);
    for (const float y : Heights)
    {
        at = {x, y * viewport.height};
        if (!engine.GetInput().IsOverUi(at)) return true;
    }
    return false;
}

void Bot::Lift(Input& input)
{
    input.PointerUp(Finger, fingerAt);
    fingerDown = false;
}

bool Bot::Collect(Engine& engine, Container& services)
{
    using Screens::RewardCase;
    // A case on screen: tapped open once it has landed, closed once its prize shows, waited on between.
    const auto handle = [&](const CommonRewardCaseView& shown, const char* casePath, const char* closePath)
    {
        if (shown.CanOpen())
            Tap(engine, casePath);
        else if (shown.ButtonsUsable())
            Tap(engine, closePath);
        return true;
    };
    const auto* caseButton = engine.GetScene().FindObjectOfType<RewardCaseHolderView>();
    if (caseButton && caseButton->CurrentCase())
        return handle(*caseButton->CurrentCase(), RewardCase::CasePath, RewardCase::ClosePath);
    const auto* vipButton = engine.GetScene().FindObjectOfType<SubscriptionView>();
    if (vipButton && vipButton->CurrentCase())
        return handle(*vipButton->CurrentCase(), RewardCase::DailyCasePath, RewardCase::DailyClosePath);
    const RewardCaseHolder& holder = services.Resolve<RewardCaseHolder>();
    if (holder.IsCaseAvailable() && holder.IsOpened() && Tap(engine, RewardCase::OpenPath)) return true;
    return services.Resolve<Subscription>().DailySubscriptionBonus().IsTimerEnded() &&
           Tap(engine, Screens::Vip::OpenPath);
}

bool Bot::Shop(Engine& engine, Container& services)
{
    if (shopping == Shopping::Done) return false;
    UpgradesView* panel = engine.GetScene().FindObjectOfType<UpgradesView>();
    auto press = [&](const std::string& path)
    {
        std::string why;
        if (PressUiElement(engine, path, Finger, why)) return true;
        Log::Warning("bot: cannot press \"", path, "\" (", why, "); no purchase this time");
        shopping = Shopping::Done;
        return false;
    };
    if (!panel)
    {
        shopping = Shopping::Done;
        return false;
    }
    if (shopping == Shopping::Confirm)
    {
        // Bought once the panel shows the chosen track with its buy button live; else the purse changed.
        shopping = Shopping::Done;
        UpgradeView* selected = panel->Selected();
        return selected && selected->Type() == chosenTrack && panel->BuyButtonAvailable() &&
               press(Screens::Upgrades::BuyButtonPath);
    }
    const int gold = services.Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Gold);
    UpgradeView* cheapest = nullptr;
    for (UpgradeView* view : panel->UpgradeViews())
        if (view->IsAvailable() && !view->IsMax() && view->GetPrice() <= gold &&
            (!cheapest || view->GetPrice() < cheapest->GetPrice()))
            cheapest = view;
    if (!cheapest)
    {
        shopping = Shopping::Done;
        return false;
    }
    chosenTrack = cheapest->Type();
    shopping = Shopping::Confirm;
    return press(std::string(Screens::Upgrades::PanelPath) + "/Tabs/" + NameOf(chosenTrack));
}

bool Bot::ShopBoosters(Engine& engine, Container& services)
{
    auto press = [&](std::string_view path)
    {
        std::string why;
        if (PressUiElement(engine, path, Finger, why)) return true;
        Log::Warning("bot: cannot press \"", path, "\" (", why, "); no booster this time");
        boosterShopping = BoosterShopping::Done;
        return false;
    };
    switch (boosterShopping)
    {
    case BoosterShopping::Done:
        return false;
    case BoosterShopping::Buy:
        boosterShopping = BoosterShopping::Close;
        return press(Screens::Boosters::TilePath(chosenTile));
    case BoosterShopping::Close:
        boosterShopping = BoosterShopping::Done;
        return press(Screens::Boosters::ClosePath);
    case BoosterShopping::Look:
        break;
    }
    boosterShopping = BoosterShopping::Done;
    // The row is away while boosters are not spent yet, and during play.
    const GameObject* row = engine.GetScene().FindByPath(Screens::Boosters::RowPath);
    if (!row || !row->ActiveInHierarchy()) return false;
    const Boosters& boosters = services.Resolve<Boosters>();
    const BoosterShop& shop = services.Resolve<BoosterShop>();
    const PacksSettings& packs = services.Resolve<PacksSettings>();
    const float crystals =
        static_cast<float>(services.Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Crystals));
    // The kind owned least that some pack of it is affordable for, and its cheapest such pack.
    std::optional<BonusType> kind;
    for (const BonusType candidate : BoosterShopSettings::BoosterKinds)
    {
        const BoosterShopSettings::BoosterShopData* data = shop.GetBoosterShopData(candidate);
        if (!data || (kind && boosters.GetBooster(candidate) >= boosters.GetBooster(*kind))) continue;
        std::optional<std::size_t> cheapest;
        for (std::size_t i = 0; i < data->packs.size() && i < Screens::Boosters::Tiles; ++i)
        {
            const float cost = packs.Get(data->packs[i]).Pack().Purchase().count;
            if (cost <= crystals &&
                (!cheapest || cost < packs.Get(data->packs[*cheapest]).Pack().Purchase().count))
                cheapest = i;
        }
        if (!cheapest) continue;
        kind = candidate;
        chosenTile = static_cast<int>(*cheapest);
    }
    if (!kind) return false;
    boosterShopping = BoosterShopping::Buy;
    return press(Screens::Boosters::ButtonPath(*kind));
}

} // namespace Veltmoor::App
