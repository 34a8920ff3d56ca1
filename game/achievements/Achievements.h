#pragma once
// The staged achievements: counts every AchievementEvent into the saved counter of its achievement's
// type, saves after every change, and announces each stage the moment it completes. The changes of one
// frame are written together at its end (a kill per shell would otherwise write the record many times a
// frame); a completed stage is written at once, before it is announced.
#include "game/achievements/AchievementDoneData.h"
#include "game/achievements/AchievementProgress.h"
#include "game/achievements/AchievementsData.h"
#include "game/foundation/EncodedSaveFile.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ILateTickable.h"

#include <tuple>

namespace Veltmoor
{
class AchievementEvent;
namespace Platform
{
class DataFolder;
}
} // namespace Veltmoor

namespace Veltmoor::Achievements
{

class Achievement;
class AchievementsSettings;

class Achievements final : public Platform::IDisposable, public Platform::ILateTickable
{
public:
    using Dependencies = std::tuple<const AchievementsSettings&, Platform::DataFolder&>;

    /// Loads the counters (none on first start) and listens to AchievementEvent. Both must outlive this.
    Achievements(const AchievementsSettings& settings, Platform::DataFolder& folder);
    /// Writes what is still unsaved.
    ~Achievements() override;
    Achievements(const Achievements&) = delete;
    Achievements& operator=(const Achievements&) = delete;

    /// Adds the event's count to its achievement's counter, saved at the end of the frame; a completed
    /// stage raises OnAchievementDone after the counters are saved. An event without an achievement (one
    /// not bound) counts nothing.
    void Count(const AchievementEvent& event);
    /// The counter against stage `stage` of `achievement`: (0, 0, not done) for an asset these settings
    /// do not hold or a stage it does not have.
    AchievementProgress GetAchievementProgress(const Achievement* achievement, int stage);

    const AchievementsData& Data() const { return data; }
    Platform::Event<AchievementDoneData>& OnAchievementDone() { return onAchievementDone; }

    /// Writes the counters changed this frame, if any.
    void LateTick() override;
    void Dispose() override;

private:
    void Save();

    const AchievementsSettings& settings;
    Platform::DataFolder& folder;
    AchievementsData data;
    EncodedSaveFile file;
    Platform::Connection counting;
    Platform::Event<AchievementDoneData> onAchievementDone;
    bool unsaved = false;
};

} // namespace Veltmoor::Achievements
