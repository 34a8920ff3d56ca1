/*
 * Fills the settings in two steps: Read takes the plain values, checks the two durations and keeps
 * the sounds as names, then Bind turns those names into clip pointers. Until Bind has run, the
 * clip getters of settings made by Read return null.
 */
#include "game/store/RewardCaseSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

RewardCaseSettings RewardCaseSettings::Read(const SettingsReader& reader)
{
    RewardCaseSettings s;
    s.saveLoadSettings = reader.GetSaveLoadSettings("saveLoadSettings");
    s.maxChestTimer = reader.GetFloat("maxChestTimer");
    // Written as !(x > 0) instead of x <= 0 so that NaN, which fails every comparison, is refused
    // too.
    if (!(s.maxChestTimer > 0)) reader.Fail("maxChestTimer", "must be greater than 0");
    s.minSaveDelay = reader.GetFloat("minSaveDelay");
    if (!(s.minSaveDelay > 0)) reader.Fail("minSaveDelay", "must be greater than 0");
    s.minLevelForCase = reader.GetInt("minLevelForCase");
    s.localizationId = reader.GetString("localizationId");
    s.adsId = reader.GetString("adsId");
    s.openedCaseClipName = reader.GetString("openedCaseClip");
    s.buttonClickClipName = reader.GetString("buttonClickClip");
    s.deliveryClipName = reader.GetString("deliveryClip");
    return s;
}

void RewardCaseSettings::Bind(const Platform::ClipLibrary& clips)
{
    openedCaseClip = SettingsValues::FindClip(clips, openedCaseClipName, "RewardCaseSettings.openedCaseClip");
    buttonClickClip =
        SettingsValues::FindClip(clips, buttonClickClipName, "RewardCaseSettings.buttonClickClip");
    deliveryClip = SettingsValues::FindClip(clips, deliveryClipName, "RewardCaseSettings.deliveryClip");
}

} // namespace Veltmoor
