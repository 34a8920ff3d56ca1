/*
 * Keeps a run score in memory beside the saved record. Damage events raise the run score alone; a
 * win copies it into the record and a loss zeroes it in both. Both outcomes go through Save, which
 * never lets the best score fall.
 */
#include "game/level/ScoreCounter.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/Loader.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "game/foundation/events/EnemyGettingDamageEvent.h"
#include "game/level/Level.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <limits>

namespace Veltmoor
{

ScoreCounter::ScoreCounter(const SaveLoadSettings& settings, Level& level, Platform::DataFolder& folder)
    : settings(settings), folder(folder)
{
    // Without a bus the damage connection stays empty and the run score cannot grow, while wins
    // and losses are still handled.
    if (EventsBus* bus = EventsBus::Instance()) damage = bus->Subscribe<&ScoreCounter::CalculateScore>(this);
    rewarding = level.OnRewarding().Connect<&ScoreCounter::CalculateWinScore>(this);
    lose = level.OnLevelLose().Connect<&ScoreCounter::ChangeScoreAfterLose>(this);
    reseted = level.OnLevelReseted().Connect<&ScoreCounter::UpdateRuntimeScore>(this);
    data = Loader::LoadWithCrypto<ScoreData>(folder, settings);
    // A damaged save must not start a run below zero.
    runtimeScore = std::max(0, data.Score());
}

void ScoreCounter::Dispose()
{
    damage.Disconnect();
    rewarding.Disconnect();
    lose.Disconnect();
    reseted.Disconnect();
}

void ScoreCounter::CalculateScore(const EnemyGettingDamageEvent& event)
{
    // Letting only positive damage through keeps runtimeScore at 0 or above, so the subtraction
    // below cannot overflow.
    if (event.Damage() <= 0) return;
    // Saturates: a long run never wraps round into a negative score.
    runtimeScore = event.Damage() > std::numeric_limits<int>::max() - runtimeScore
                       ? std::numeric_limits<int>::max()
                       : runtimeScore + event.Damage();
    onScoreChanged.Invoke(runtimeScore);
}

void ScoreCounter::CalculateWinScore()
{
    Save(runtimeScore);
}

void ScoreCounter::ChangeScoreAfterLose()
{
    // No score event is raised here; listeners get the 0 from UpdateRuntimeScore when the level is
    // reset.
    runtimeScore = 0;
    Save(0);
}

void ScoreCounter::Save(int score)
{
    // With a best of 50, a win at 70 gives the record 70 and 70, and a loss after it 0 and 70. The
    // record changes before the write, so BestScore is current even if the write fails.
    data = ScoreData(score, std::max(data.BestScore(), score));
    try
    {
        Saver::SaveWithCrypto(folder, data, settings);
    }
    catch (const SaveWriteError& e)
    {
        Platform::Log::Error("the score was not saved, trying again at the next win or loss: ", e.what());
    }
}

} // namespace Veltmoor
