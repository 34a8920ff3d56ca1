// Levels of the real game played by the bot, headless, with the fire rate bought to the last row of its
// table: whole frames of play (logic, physics, shells, effects) through the same input path a person uses.
// Reports, over the frames of play after a warm-up, the physics step next to everything else in the frame
// (the update, routine, tween, service, input, draw and cleanup phases), and the heap allocations per
// frame, apart for frames in which something was spawned (an enemy by the wave or a split, a bonus pickup
// dropped by a box) and frames without.
// VELTMOOR_ALLOCATION_SITES=N prints the N call sites that allocated most in frames without one.
#include "bench/support/AllocationCounter.h"
#include "bench/support/HeadlessGame.h"

#include "app/Bot.h"
#include "game/bonuses/BonusesHolder.h"
#include "game/economy/Upgrades.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/SaveLoadSettings.h"
#include "game/foundation/Saver.h"
#include "game/foundation/events/OnEnemyCreatedEvent.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace Veltmoor;
using Platform::FramePhase;

namespace
{
// The warm-up is the first level played to its end (within this many frames): what a run does once (a
// title's first showing, a skin's first flash, pools filling to their working size) is then behind it.
constexpr int MaxWarmFrames = 6000;

// A player who has reached `level` (the first, or one of the crowded late rows).
struct Game : Bench::HeadlessGame
{
    explicit Game(int level)
        : HeadlessGame("bot",
                       [level](Platform::DataFolder& folder)
                       {
                           if (level <= 1) return;
                           LevelData reached;
                           reached.SetMaxLevel(level);
                           for (int l = 1; l < level; ++l)
                               reached.IncreaseLevel();
                           Saver::SaveWithCrypto(folder, reached, SaveLoadSettings("Level"));
                       })
    {
    }
};

// Counts the enemies created, so frames with a spawn or a split are told apart.
struct Creations
{
    long long count = 0;
    Platform::Connection created = EventsBus::Instance()->Subscribe<&Creations::Created>(this);
    void Created(const OnEnemyCreatedEvent&) { ++count; }
};

double Seconds(const Platform::FrameProfile& profile, FramePhase phase)
{
    return profile.TotalSeconds(phase);
}

// The first level is played with only the fire rate bought up; a late level with every track at its last
// row, as a player who has come that far would have it.
void BotLevels(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    Game g(level);
    Upgrades& upgrades = g.Services().Resolve<Upgrades>();
    for (const UpgradeType track : {UpgradeType::BulletsPerSecond, UpgradeType::Firepower})
    {
        if (level <= 1 && track != UpgradeType::BulletsPerSecond) continue;
        while (!upgrades.IsMax(track))
            if (!upgrades.Upgrade(track, 0)) break;
    }
    App::Bot bot;
    Creations creations;
    const BonusesHolder& pickups = g.Services().Resolve<BonusesHolder>();
    const Platform::FrameProfile& profile = g.engine->Profile();
    bool begun = false;
    for (int i = 0; i < MaxWarmFrames; ++i)
    {
        bot.Act(*g.engine, *g.game);
        g.engine->RunFrame();
        const bool playing = g.Services().Resolve<Level>().LevelState() == LevelState::Game;
        if (begun && !playing) break;
        begun = begun || playing;
    }
    const char* sitesWanted = std::getenv("VELTMOOR_ALLOCATION_SITES");
    const int topSites = sitesWanted ? std::atoi(sitesWanted) : 0;
    double spentIn[Platform::FrameProfile::PhaseCount] = {};
    long long played = 0, quietFrames = 0, quietAllocations = 0, quietAllocating = 0, spawnFrames = 0,
              spawnAllocations = 0, botAllocations = 0, drawCalls = 0, drawnVertices = 0;
    for (auto _ : state)
    {
        const bool playing = g.Services().Resolve<Level>().LevelState() == LevelState::Game;
        const long long allocations = Bench::allocationCount.load(), created = creations.count;
        const std::size_t pickupsBefore = pickups.LiveCount();
        double before[Platform::FrameProfile::PhaseCount];
        for (std::size_t p = 0; p < Platform::FrameProfile::PhaseCount; ++p)
            before[p] = Seconds(profile, static_cast<FramePhase>(p));
        const int sitesBefore = Bench::CallSiteCount();
        Bench::recordCallSites = topSites > 0;
        bot.Act(*g.engine, *g.game);
        const long long botAllocated = Bench::allocationCount.load() - allocations;
        g.engine->RunFrame();
        Bench::recordCallSites = false;
        // Only frames that began and ended in play: starts and ends are one-offs.
        if (!playing || g.Services().Resolve<Level>().LevelState() != LevelState::Game)
        {
            Bench::ForgetCallSites(sitesBefore);
            continue;
        }
        ++played;
        botAllocations += botAllocated;
        drawCalls += static_cast<long long>(g.engine->Render().LastStats().drawCalls);
        drawnVertices += static_cast<long long>(g.engine->Render().LastStats().vertices);
        for (std::size_t p = 0; p < Platform::FrameProfile::PhaseCount; ++p)
        {
            spentIn[p] += Seconds(profile, static_cast<FramePhase>(p)) - before[p];
        }
        const long long allocated = Bench::allocationCount.load() - allocations;
        if (creations.count != created || pickups.LiveCount() > pickupsBefore)
        {
            ++spawnFrames;
            spawnAllocations += allocated;
            Bench::ForgetCallSites(sitesBefore);
        }
        else
        {
            ++quietFrames;
            quietAllocations += allocated;
            quietAllocating += allocated > 0;
        }
    }
    if (topSites > 0) Bench::PrintCallSites(topSites);
    const double frames = played > 0 ? static_cast<double>(played) : 1.0;
    state.counters["played_frames"] = static_cast<double>(played);
    double rest = 0;
    for (std::size_t p = 0; p < Platform::FrameProfile::PhaseCount; ++p)
    {
        const auto phase = static_cast<FramePhase>(p);
        state.counters[std::string(Platform::FrameProfile::NameOf(phase)) + "_us"] =
            spentIn[p] * 1e6 / frames;
        if (phase != FramePhase::Physics) rest += spentIn[p];
    }
    state.counters["outside_physics_us"] = rest * 1e6 / frames;
    // The goal reads off this one: under 1 when everything else costs less than the physics step.
    const double physics = spentIn[static_cast<std::size_t>(FramePhase::Physics)];
    state.counters["outside_to_physics"] = physics > 0 ? rest / physics : 0.0;
    state.counters["draw_calls/frame"] = static_cast<double>(drawCalls) / frames;
    state.counters["vertices/frame"] = static_cast<double>(drawnVertices) / frames;
    state.counters["fire_rate_level"] =
        g.Services().Resolve<Upgrades>().GetUpgradeLvl(UpgradeType::BulletsPerSecond);
    state.counters["levels_won"] = g.Services().Resolve<Level>().Data().Level() - level;
    state.counters["bot_allocs"] = static_cast<double>(botAllocations); // the player's own share
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["quiet_allocating_frames"] = static_cast<double>(quietAllocating);
    state.counters["quiet_allocs/frame"] =
        quietFrames > 0 ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0.0;
    state.counters["spawn_allocs/frame"] =
        spawnFrames > 0 ? static_cast<double>(spawnAllocations) / static_cast<double>(spawnFrames) : 0.0;
}
} // namespace

BENCHMARK(BotLevels)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(6000);
BENCHMARK_MAIN();
