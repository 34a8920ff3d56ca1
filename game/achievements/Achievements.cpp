/*
 * Counts achievement events into saved counters and announces completed stages. Plain progress
 * only sets the unsaved flag, which LateTick turns into spaced background writes, while a
 * completed stage is saved at once. SaveNow, Dispose and the destructor write what is still
 * pending.
 */
#include "game/achievements/Achievements.h"

#include "game/achievements/AchievementsSettings.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Loader.h"
#include "game/foundation/events/AchievementEvent.h"

#include <string_view>

namespace Veltmoor::Achievements
{

namespace
{
constexpr std::string_view NotSaved = "the achievements were not saved, trying again at the next change: ";
} // namespace

Achievements::Achievements(const AchievementsSettings& settings, Platform::DataFolder& folder)
    : settings(settings), folder(folder),
      data(Loader::LoadWithCrypto<AchievementsData>(folder, settings.SaveLoadSettings())),
      file(folder, settings.SaveLoadSettings())
{
    if (EventsBus* bus = EventsBus::Instance()) counting = bus->Subscribe<&Achievements::Count>(this);
}

Achievements::~Achievements()
{
    if (unsaved) Save();
}

void Achievements::Count(const AchievementEvent& event)
{
    if (!event.Achievement()) return;
    const AchievementData::AddResult result = data.GetOrCreate(*event.Achievement()).Add(event.Count());
    if (!result.changed) return;
    if (!result.doneStage)
    {
        unsaved = true;
        return;
    }
    // Saved before the announcement, so listeners run after the stage has been handed to the file.
    Save();
    onAchievementDone.Invoke({event.Achievement()->AchievementType(), *result.doneStage});
}

void Achievements::LateTick()
{
    // The count stops at the limit, so it cannot overflow, and a change after a quiet spell is
    // written on the next LateTick.
    if (framesSinceSave < FramesBetweenSaves) ++framesSinceSave;
    if (unsaved && framesSinceSave >= FramesBetweenSaves) Save(EncodedSaveFile::When::InBackground);
}

void Achievements::SaveNow()
{
    if (unsaved)
        Save();
    else
        WaitForWrites();
}

void Achievements::WaitForWrites()
{
    file.FlushOrLog(NotSaved);
}

void Achievements::Dispose()
{
    // Disconnecting first keeps a late event from changing counters after the last save.
    counting.Disconnect();
    SaveNow();
}

AchievementProgress Achievements::GetAchievementProgress(const Achievement* achievement, int stage)
{
    // Checked before GetOrCreate, so a query for an achievement outside the settings adds no
    // entry.
    if (!settings.Contains(achievement)) return {};
    const AchievementData& entry = data.GetOrCreate(*achievement);
    if (stage < 0 || stage >= static_cast<int>(entry.Stages().size())) return {};
    const AchievementData::Stage& s = entry.Stages()[static_cast<std::size_t>(stage)];
    return {entry.Count(), s.Count(), s.IsDone()};
}

void Achievements::Save(EncodedSaveFile::When when)
{
    // A counter that cannot be written stays in memory; the next change writes all of them again.
    unsaved = false;
    framesSinceSave = 0;
    file.SaveOrLog(data, when, NotSaved);
}

} // namespace Veltmoor::Achievements
