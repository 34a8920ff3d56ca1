/*
 * Links achievements to backgrounds in both directions. A finished stage is matched to a
 * background, which is added to the owned skins, and the same match answers what a stage unlocks.
 * Wearing is separate: ChangeSkin draws the background and records it as current, and Initialize
 * uses it to restore the saved choice.
 */
#include "game/cosmetics/BackgroundSkins.h"

#include "game/achievements/Achievement.h"
#include "game/achievements/Achievements.h"
#include "game/cosmetics/Backgrounds.h"
#include "game/cosmetics/Skins.h"
#include "game/cosmetics/SkinsSettings.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/AchievementEvent.h"

namespace Veltmoor::Skin
{

BackgroundSkins::BackgroundSkins(Achievements::Achievements& achievements, const SkinsSettings& settings,
                                 Skins& skins, Backgrounds& backgrounds)
    : achievements(achievements), settings(settings), skins(skins), backgrounds(backgrounds)
{
    // Connected in the constructor, so the listener is in place before Initialize sends its own
    // achievement event.
    doneConnection = achievements.OnAchievementDone().Connect<&BackgroundSkins::Unlock>(this);
}

void BackgroundSkins::Initialize()
{
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(AchievementEvent(settings.Backgrounds().Achievement(), 1));
    if (const SkinSettings* skin = skins.GetCurrentSkin(SkinType::Background)) ChangeSkin(*skin);
}

void BackgroundSkins::ChangeSkin(const SkinSettings& skin)
{
    // The id is looked up among backgrounds, but the type is tested too, so a skin of another type
    // with the same id changes nothing.
    const BackgroundSkinSettings* background = settings.Backgrounds().GetSkin(skin.Id());
    if (!background || skin.SkinType() != SkinType::Background) return;
    backgrounds.Initialize(*background);
    skins.ChangeCurrentSkin(SkinType::Background, skin.Id());
}

const BackgroundSkinSettings*
BackgroundSkins::GetBackgroundByAchievement(Achievements::AchievementDoneData done) const
{
    // Both type and stage must match: finishing stage 1 does not return a background set to stage
    // 2. If two backgrounds share a stage, only the first in the list is found, and so only that
    // one is unlocked.
    for (const BackgroundSkinSettings& skin : settings.Backgrounds().Skins())
        if (skin.AchievementUnlocker() &&
            skin.AchievementUnlocker()->AchievementType() == done.achievementType &&
            skin.AchievementStage() == done.stage)
            return &skin;
    return nullptr;
}

std::optional<Achievements::AchievementUnlock>
BackgroundSkins::GetUnlockByAchievement(Achievements::AchievementDoneData done) const
{
    const BackgroundSkinSettings* skin = GetBackgroundByAchievement(done);
    if (!skin) return std::nullopt;
    return Achievements::AchievementUnlock{skin->AchievementUnlocker(), skin->AchievementStage(),
                                           skin->Icon()};
}

void BackgroundSkins::Unlock(Achievements::AchievementDoneData done)
{
    // Adds the skin to those owned without calling ChangeSkin, so the background on screen stays.
    // Stages that unlock no background are ignored.
    if (const BackgroundSkinSettings* skin = GetBackgroundByAchievement(done))
        skins.AddSkin({SkinType::Background, skin->Id()});
}

} // namespace Veltmoor::Skin
