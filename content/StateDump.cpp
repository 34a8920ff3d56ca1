#include "content/StateDump.h"

#include "content/GameScene.h"
#include "content/screens/ShownScreen.h"
#include "game/achievements/Achievements.h"
#include "game/achievements/AchievementsSettings.h"
#include "game/bonuses/SmallCannons.h"
#include "game/cosmetics/SkinSettings.h"
#include "game/cosmetics/Skins.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/GoldHolder.h"
#include "game/economy/Upgrades.h"
#include "game/economy/boosters/BoosterShopSettings.h"
#include "game/economy/boosters/Boosters.h"
#include "game/economy/offline/OfflineTimer.h"
#include "game/enemies/Boss.h"
#include "game/enemies/BossAttack.h"
#include "game/enemies/ZombieAttack.h"
#include "game/foundation/GameCameraData.h"
#include "game/level/GameSettings.h"
#include "game/level/GameTimeScale.h"
#include "game/level/Level.h"
#include "game/level/Pause.h"
#include "game/level/ScoreCounter.h"
#include "game/level/TutorialProgress.h"
#include "game/player/Player.h"
#include "game/player/SecondTurretHolder.h"
#include "game/rewards/Subscription.h"
#include "game/services/Localization.h"
#include "game/store/PackPurchases.h"
#include "game/store/RewardCaseHolder.h"
#include "game/store/Roulette.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Notifications.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Veltmoor
{

using nlohmann::json;

namespace
{
// What the sections read: the engine's systems and the services of the current scene load.
struct Sources
{
    Platform::Engine& engine;
    Platform::Container& services;
};

const char* NameOf(LevelState state)
{
    switch (state)
    {
    case LevelState::Prepare:
        return "Prepare";
    case LevelState::Lose:
        return "Lose";
    case LevelState::Win:
        return "Win";
    case LevelState::Game:
        return "Game";
    case LevelState::Rewarding:
        return "Rewarding";
    }
    return "Unknown";
}

json LevelSection(const Sources& s)
{
    const Level& level = s.services.Resolve<Level>();
    return {{"number", level.CurrentLevel()}, {"state", NameOf(level.LevelState())}};
}

// The wave: living zombies and boxes, what it has sent, killed, and the kills that win the level.
json EnemiesSection(const Sources& s)
{
    const ZombieAttack& wave = s.services.Resolve<ZombieAttack>();
    return {{"live", wave.EnemiesOnScreen()},
            {"spawned", wave.SpawnedCount()},
            {"killed", wave.KilledZombiesCount()},
            {"target", wave.TargetZombiesCount()}};
}

// The boss of a boss level while it is alive (flying in or fighting); null otherwise.
json BossSection(const Sources& s)
{
    const Boss* boss = s.services.Resolve<BossAttack>().CurrentBoss();
    if (!boss || boss->IsRemoved()) return nullptr;
    return {{"kind", boss->KindName()}, {"health", boss->Health()}, {"maxHealth", boss->MaxHealth()}};
}

json PlayerSection(const Sources& s)
{
    const Player& player = s.services.Resolve<Player>();
    return {{"alive", player.State() == Player::PlayerState::Alive},
            {"x", player.GetTransform().Position().x}};
}

// A body has left the arena when its centre is below the ground or beyond a side wall (the screen's
// edges) by more than its own extent; above the screen is still in play, as launched zombies fly there.
json BodiesSection(const Sources& s)
{
    const GameCameraData& screen = s.services.Resolve<GameCameraData>();
    std::vector<Platform::Bounds> bodies;
    s.engine.Physics().DynamicBodyBounds(bodies);
    int outside = 0;
    for (const Platform::Bounds& b : bodies)
        if (b.center.y < -screen.HalfScreenHeight() - b.extents.y ||
            std::abs(b.center.x) > screen.HalfScreenWidth() + b.extents.x)
            ++outside;
    return {{"count", bodies.size()}, {"outOfArena", outside}};
}

// The purse's balances; reading one never used before reports 0 (and writes nothing).
json CurrenciesSection(const Sources& s)
{
    CurrenciesVault& vault = s.services.Resolve<CurrenciesVault>();
    return {{"Gold", vault.GetCurrency(CurrencyType::Gold)},
            {"Crystals", vault.GetCurrency(CurrencyType::Crystals)},
            {"Lives", vault.GetCurrency(CurrencyType::Life)}};
}

// The gold earned in the level being played (or just ended), not yet in the purse until it ends.
json LevelGoldSection(const Sources& s)
{
    return s.services.Resolve<GoldHolder>().GoldOnLevel();
}

// The level of every upgrade track by its name.
json UpgradesSection(const Sources& s)
{
    Upgrades& upgrades = s.services.Resolve<Upgrades>();
    json out = json::object();
    for (UpgradeType type : {UpgradeType::BulletsPerSecond, UpgradeType::Firepower, UpgradeType::GoldDrop,
                             UpgradeType::OfflineRevenue})
        out[NameOf(type)] = upgrades.GetUpgradeLvl(type);
    return out;
}

// The boxes sent and broken over the run, and the pickups taken by kind.
json BonusesSection(const GameScene& game)
{
    const BonusTally::Counts counts = game.Bonuses().Total();
    json collected = json::object();
    for (std::size_t i = 0; i < BonusTypeNames.size(); ++i)
        collected[std::string(BonusTypeNames[i])] = counts.collected[i];
    return {
        {"boxesSpawned", counts.boxesSpawned}, {"boxesBroken", counts.boxesBroken}, {"collected", collected}};
}

// Milliseconds per phase, averaged over the frames run.
json FrameProfileSection(const Sources& s)
{
    const Platform::FrameProfile& profile = s.engine.Profile();
    const double frames = profile.Frames() > 0 ? static_cast<double>(profile.Frames()) : 1.0;
    json out = json::object();
    double total = 0;
    for (std::size_t i = 0; i < Platform::FrameProfile::PhaseCount; ++i)
    {
        const auto phase = static_cast<Platform::FramePhase>(i);
        const double ms = profile.TotalSeconds(phase) * 1000.0 / frames;
        out[std::string(Platform::FrameProfile::NameOf(phase))] = ms;
        total += ms;
    }
    out["frame"] = total;
    return out;
}
// The worn skin of every kind, and how many skins are owned in all.
json SkinsSection(const Sources& s)
{
    Skin::Skins& skins = s.services.Resolve<Skin::Skins>();
    json out = json::object();
    int owned = 0;
    for (Skin::SkinType type : Skin::AllSkinTypes)
    {
        const Skin::SkinSettings* current = skins.GetCurrentSkin(type);
        out[std::string(Skin::SkinTypeNames[static_cast<std::size_t>(type)])] = current ? current->Id() : "";
        owned += skins.GetSkinsCount(type);
    }
    out["owned"] = owned;
    return out;
}

// Every achievement by its name: the number of its stages done so far.
json AchievementsSection(const Sources& s)
{
    const auto& settings = s.services.Resolve<Achievements::AchievementsSettings>();
    const auto& achievements = s.services.Resolve<Achievements::Achievements>();
    json out = json::object();
    for (const Achievements::Achievement& a : settings.Achievements())
    {
        int done = 0;
        if (const Achievements::AchievementData* entry = achievements.Data().Find(a.AchievementType()))
            for (const Achievements::AchievementData::Stage& stage : entry->Stages())
                done += stage.IsDone() ? 1 : 0;
        out[a.Name()] = done;
    }
    return out;
}

// The timed reward case's countdown (0 once ready) and whether it is offered; the daily VIP countdown.
json RewardCaseSection(const Sources& s)
{
    const RewardCaseHolder& holder = s.services.Resolve<RewardCaseHolder>();
    return {{"secondsLeft", std::max(0.0f, holder.ChestTimer())}, {"available", holder.IsCaseAvailable()}};
}

json VipSection(const Sources& s)
{
    const Subscription& vip = s.services.Resolve<Subscription>();
    return {{"active", vip.IsSubscriptionExist()},
            {"secondsLeft", vip.IsSubscriptionExist() ? vip.DailySubscriptionBonus().CurrentTimer() : 0.0f}};
}
} // namespace

json StateDump::Build(Platform::Engine& engine, GameScene& game)
{
    Platform::Container* services = game.Context().Container();
    json dump = {{"frames", engine.Profile().Frames()}};
    if (!services) return dump; // not loaded: nothing but the frame count to tell
    const Sources s{engine, *services};
    dump["level"] = LevelSection(s);
    dump["enemies"] = EnemiesSection(s);
    dump["boss"] = BossSection(s);
    dump["player"] = PlayerSection(s);
    dump["bodies"] = BodiesSection(s);
    dump["currencies"] = CurrenciesSection(s);
    dump["levelGold"] = LevelGoldSection(s);
    dump["upgrades"] = UpgradesSection(s);
    const ScoreCounter& score = services->Resolve<ScoreCounter>();
    dump["score"] = score.Score();
    dump["bestScore"] = score.BestScore();
    dump["bonuses"] = BonusesSection(game);
    dump["smallCannons"] = s.services.Resolve<SmallCannons>().CannonsCount();
    dump["secondTurret"] = s.services.Resolve<SecondTurretHolder>().SecondTurret() != nullptr;
    json boosters = json::object();
    for (const BonusType kind : BoosterShopSettings::BoosterKinds)
        boosters[std::string(NameOf(kind))] = s.services.Resolve<Boosters>().GetBooster(kind);
    dump["boosters"] = boosters;
    dump["frameProfile"] = FrameProfileSection(s);
    dump["language"] =
        s.services.Resolve<Localization>().CurrentLanguage() == SystemLanguage::Russian ? "ru" : "en";
    dump["skins"] = SkinsSection(s);
    dump["achievements"] = AchievementsSection(s);
    dump["screen"] = Screens::ShownScreen::Name(Screens::ShownScreen::Of(engine.GetScene(), *services));
    dump["timeScale"] = engine.GetTime().TimeScale();
    dump["paused"] = services->Resolve<Pause>().IsPaused();
    dump["tutorialStage"] = std::string(NameOf(services->Resolve<TutorialProgress>().CurrentStage()));
    const SettingsData& switches = services->Resolve<GameSettings>().Data();
    dump["settings"] = {{"music", switches.IsMusicOn()},
                        {"sounds", switches.IsSoundsOn()},
                        {"haptic", switches.IsHapticOn()}};
    dump["rewardCase"] = RewardCaseSection(s);
    dump["vip"] = VipSection(s);
    dump["notificationsScheduled"] = services->Resolve<Platform::Notifications>().Pending().size();
    // Time away not yet paid for, and the gold of the offer on screen (0 when none is).
    if (const auto* offline = engine.GetScene().FindObjectOfType<OfflineTimer>())
        dump["offline"] = {{"pendingSeconds", offline->PendingSeconds()},
                           {"offeredGold", offline->OfferedRevenue()}};
    dump["roulette"] = {{"lastMultiplier", services->Resolve<Roulette>().Multiplier()}};
    // Every pack bought at least once, by its id, with the times it was bought.
    json packsBought = json::object();
    for (const PackPurchaseData& pack : services->Resolve<PackPurchases>().Data().Packs())
        packsBought[pack.Id()] = pack.Count();
    dump["packsBought"] = std::move(packsBought);
    return dump;
}

Platform::Status StateDump::Write(const std::filesystem::path& file, Platform::Engine& engine,
                                  GameScene& game)
{
    return Platform::DataFolder::WriteFileAtomically(file, Build(engine, game).dump(2) + "\n");
}

} // namespace Veltmoor
