#pragma once
// The score: every point of damage dealt to the wave is one point. A won level saves the run score (it
// carries on into the next level) and raises the best score; a lost level throws the run score away, so
// score earned since the last win never counts toward the best.
#include "game/foundation/SaveLoadSettings.h"
#include "game/level/ScoreData.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/di/IDisposable.h"

#include <tuple>

namespace Veltmoor
{

class EnemyGettingDamageEvent;
class Level;

namespace Platform
{
class DataFolder;
}

class ScoreCounter final : public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<const SaveLoadSettings&, Level&, Platform::DataFolder&>;

    /// Listens to the level and to the damage on the bus, then loads the saved score (nothing is
    /// written). All references must outlive this service.
    ScoreCounter(const SaveLoadSettings& settings, Level& level, Platform::DataFolder& folder);
    ScoreCounter(const ScoreCounter&) = delete;
    ScoreCounter& operator=(const ScoreCounter&) = delete;

    /// The score of the current run.
    int Score() const { return runtimeScore; }
    int BestScore() const { return data.BestScore(); }
    const ScoreData& Data() const { return data; }
    /// Raised with the run score when it grows and when the level is reset.
    Platform::Event<int>& OnScoreChanged() { return onScoreChanged; }

    void Dispose() override;

private:
    void CalculateScore(const EnemyGettingDamageEvent& event);
    void CalculateWinScore();
    void ChangeScoreAfterLose();
    void UpdateRuntimeScore() { onScoreChanged.Invoke(runtimeScore); }
    /// A write that fails is logged and play goes on: the next win or loss writes the record again.
    void Save(int score);

    const SaveLoadSettings& settings;
    Platform::DataFolder& folder;
    ScoreData data;
    int runtimeScore = 0;
    Platform::Event<int> onScoreChanged;
    Platform::Connection damage, rewarding, lose, reseted;
};

} // namespace Veltmoor
