/*
 * Watches the level state once per frame and builds an attempt row from its changes. Entering
 * `Game` opens a row; leaving it fixes the result, time and kills and parks the row in `pending`.
 * The row is completed only when the next attempt starts or `Close` is called, so that it takes in
 * the purchases and gold of the break. `earned` therefore runs on past the end of play and is
 * reset only after the old row is closed.
 */
#include "AttemptRecorder.h"

#include "content/GameScene.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/UpgradeType.h"
#include "game/economy/Upgrades.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/ZombieKilledEvent.h"
#include "game/level/Level.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"

namespace Veltmoor::Tools
{

namespace
{
// Relies on the first `Tracks` values of `UpgradeType` being numbered from 0 without gaps.
std::array<int, AttemptRow::Tracks> TrackLevels(Platform::Container& services)
{
    Upgrades& upgrades = services.Resolve<Upgrades>();
    std::array<int, AttemptRow::Tracks> levels{};
    for (std::size_t t = 0; t < AttemptRow::Tracks; ++t)
        levels[t] = upgrades.GetUpgradeLvl(static_cast<UpgradeType>(t));
    return levels;
}
} // namespace

AttemptRecorder::Seen AttemptRecorder::Observe(Platform::Engine& engine, GameScene& game,
                                               std::optional<AttemptRow>& closed)
{
    Seen seen;
    Platform::Container* services = game.Context().Container();
    if (!services) return seen;
    // Checked on each frame, so the subscription is made as soon as a bus exists and again
    // whenever the connection has been lost.
    if (!killed.Connected())
        if (EventsBus* bus = EventsBus::Instance()) killed = bus->Subscribe<&AttemptRecorder::Killed>(this);
    const Level& level = services->Resolve<Level>();
    seen.level = level.CurrentLevel();
    // Every rise of the purse is gold earned: drops collected, the win's payout, the boss's shower, offers.
    // Purchases only lower it.
    const std::int64_t gold = services->Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Gold);
    // -1 means no purse seen yet, so the first reading only sets the baseline. Readings of 500,
    // 620, 580 add 120: the fall is ignored.
    if (lastGold >= 0 && gold > lastGold) earned += gold - lastGold;
    lastGold = gold;

    const LevelState state = level.LevelState();
    const double now = engine.GetTime().UnscaledTime();
    if (!playing && state == LevelState::Game)
    {
        // Must come before the resets below, as it reads `earned` for the previous attempt.
        closed = Close(game);
        playing = true;
        seen.attemptStarted = true;
        current = AttemptRow{};
        current.attempt = ended + 1;
        current.level = level.CurrentLevel();
        current.boss = level.IsBossLevel();
        current.upgrades = TrackLevels(*services);
        startedAt = now;
        earned = 0;
        kills = 0;
    }
    else if (playing && state != LevelState::Game)
    {
        // Won (Win or its reward step) or lost; the row waits for the break's purchases.
        playing = false;
        current.won = state != LevelState::Lose;
        current.playSeconds = now - startedAt;
        current.kills = kills;
        // Levels at the end of play, the baseline `Finish` compares with to find what the break
        // bought.
        current.upgrades = TrackLevels(*services);
        pending = current;
        ++ended;
        if (current.won) ++won;
    }
    return seen;
}

std::optional<AttemptRow> AttemptRecorder::Close(GameScene& game)
{
    if (!pending) return std::nullopt;
    AttemptRow row = *pending;
    // Clearing it first means a row is handed out once; a second call returns empty.
    pending.reset();
    Finish(game, row);
    return row;
}

void AttemptRecorder::Finish(GameScene& game, AttemptRow& row) const
{
    row.goldEarned = earned;
    Platform::Container* services = game.Context().Container();
    // Without services the row keeps its end-of-play levels, and its purse and crystals stay 0.
    if (!services) return;
    const auto before = row.upgrades;
    row.upgrades = TrackLevels(*services);
    // A track raised from 2 to 4 in the break gives 4, an unchanged one 0.
    for (std::size_t t = 0; t < AttemptRow::Tracks; ++t)
        row.boughtTo[t] = row.upgrades[t] > before[t] ? row.upgrades[t] : 0;
    CurrenciesVault& vault = services->Resolve<CurrenciesVault>();
    row.purse = vault.GetCurrency(CurrencyType::Gold);
    row.crystals = vault.GetCurrency(CurrencyType::Crystals);
}

} // namespace Veltmoor::Tools
