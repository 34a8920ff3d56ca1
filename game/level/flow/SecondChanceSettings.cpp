/*
 * Loads the second-chance settings in two steps. Read takes the values from the asset, checks
 * their ranges and keeps sounds only as names; Bind later turns those names into clip pointers.
 * Until Bind has run, the loss clip is null and the list of laughs is empty.
 */
#include "game/level/flow/SecondChanceSettings.h"

#include "game/balance/PackId.h"
#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

SecondChanceSettings SecondChanceSettings::Read(const SettingsReader& reader)
{
    SecondChanceSettings s;
    s.lifePack = reader.GetNamed<PackId>("lifePack", PackIdNames);
    const SettingsReader controller = reader.Child("controllerSettings");
    s.controllerSettings.timeAccessToAds = controller.GetFloat("timeAccessToAds");
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values. The view divides by this length to fill its bar.
    if (!(s.controllerSettings.timeAccessToAds > 0))
        controller.Fail("timeAccessToAds", "must be greater than 0");
    const SettingsReader view = reader.Child("viewSettings");
    ViewSettings& v = s.viewSettings;
    v.defaultAnimName = view.GetString("defaultAnimName");
    v.usingSecondChanceAnimName = view.GetString("usingSecondChanceAnimName");
    v.loseAdsLifeTrigger = view.GetString("loseAdsLifeTrigger");
    v.loseAdsTrigger = view.GetString("loseAdsTrigger");
    v.hideAdsTrigger = view.GetString("hideAdsTrigger");
    v.endTrigger = view.GetString("endTrigger");
    v.useSecondChanceTrigger = view.GetString("useSecondChanceTrigger");
    s.adsId = reader.GetString("adsId");
    s.duration = reader.GetInt("duration");
    if (s.duration < 0) reader.Fail("duration", "is negative");
    s.amplitude = reader.GetInt("amplitude");
    // Both ends are allowed: 1 and 255 pass, 0 and 256 fail.
    if (s.amplitude < 1 || s.amplitude > 255) reader.Fail("amplitude", "must lie in 1…255");
    s.loseClipName = reader.GetString("loseAudioClip");
    s.laughClipNames = SettingsValues::GetNames(reader, "zombieLaughClips");
    return s;
}

void SecondChanceSettings::Bind(const Platform::ClipLibrary& clips)
{
    // The last argument names the field, so an error about an unknown clip points to its place in
    // the settings.
    loseAudioClip = SettingsValues::FindClip(clips, loseClipName, "SecondChanceSettings.loseAudioClip");
    zombieLaughClips =
        SettingsValues::FindClips(clips, laughClipNames, "SecondChanceSettings.zombieLaughClips");
}

} // namespace Veltmoor
