#pragma once
// The staged achievements: counts every AchievementEvent into the saved counter of its achievement's
// type, saves the changes, and announces each stage the moment it completes. Counts are written at the
// end of a frame, at most once a second (in a fight kills come every frame, and a phone's storage should
// not be written sixty times a second) and by a writer thread (the frame does not wait for the storage),
// and at once when the app leaves; a completed stage is written at once, before it is announced.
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

    /// Frames between two writes of counts alone.
    static constexpr int FramesBetweenSaves = 60;

    /// Adds the event's count to its achievement's counter, saved at a frame's end; a completed
    /// stage raises OnAchievementDone after the counters are saved. An event without an achievement (one
    /// not bound) counts nothing.
    void Count(const AchievementEvent& event);
    /// The counter against stage `stage` of `achievement`: (0, 0, not done) for an asset these settings
    /// do not hold or a stage it does not have.
    AchievementProgress GetAchievementProgress(const Achievement* achievement, int stage);

    const AchievementsData& Data() const { return data; }
    Platform::Event<AchievementDoneData>& OnAchievementDone() { return onAchievementDone; }

    /// Hands the changed counters to the writer thread when FramesBetweenSaves frames have passed since
    /// the last write.
    void LateTick() override;
    /// Writes the changed counters now and waits for the writer (the app is going to the background or
    /// quitting).
    void SaveNow();
    /// Waits until what was handed to the writer is written.
    void WaitForWrites();
    void Dispose() override;

private:
    void Save(EncodedSaveFile::When when = EncodedSaveFile::When::Now);

    const AchievementsSettings& settings;
    Platform::DataFolder& folder;
    AchievementsData data;
    EncodedSaveFile file;
    Platform::Connection counting;
    Platform::Event<AchievementDoneData> onAchievementDone;
    bool unsaved = false;
    int framesSinceSave = FramesBetweenSaves; // the first change after a quiet time is written at once
};

} // namespace Veltmoor::Achievements
