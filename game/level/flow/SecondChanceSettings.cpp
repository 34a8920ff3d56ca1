#include "game/level/flow/SecondChanceSettings.h"

#include "game/balance/PackId.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "platform/audio/ClipLibrary.h"

#include <algorithm>

namespace Veltmoor
{

namespace
{
PackId ReadPack(const SettingsReader& reader, std::string_view field)
{
    const std::string name = reader.GetString(field);
    const auto found = std::find(PackIdNames.begin(), PackIdNames.end(), name);
    if (found == PackIdNames.end()) reader.Fail(field, "names no pack: \"" + name + "\"");
    return static_cast<PackId>(found - PackIdNames.begin());
}

const Platform::AudioClip* FindClip(const Platform::ClipLibrary& clips, const std::string& name,
                                    const std::string& field)
{
    const Platform::AudioClip* clip = clips.Find(name);
    if (!clip)
        throw ConfigurationError("SecondChanceSettings " + field + " names no sound: \"" + name + "\"");
    return clip;
}
} // namespace

SecondChanceSettings SecondChanceSettings::Read(const SettingsReader& reader)
{
    SecondChanceSettings s;
    s.lifePack = ReadPack(reader, "lifePack");
    const SettingsReader controller = reader.Child("controllerSettings");
    s.controllerSettings.timeAccessToAds = controller.GetFloat("timeAccessToAds");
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
    if (s.amplitude < 1 || s.amplitude > 255) reader.Fail("amplitude", "must lie in 1…255");
    s.loseClipName = reader.GetString("loseAudioClip");
    for (const SettingsReader& clip : reader.Elements("zombieLaughClips"))
        s.laughClipNames.push_back(clip.GetString("name"));
    if (s.laughClipNames.empty()) reader.Fail("zombieLaughClips", "needs at least one sound");
    return s;
}

void SecondChanceSettings::Bind(const Platform::ClipLibrary& clips)
{
    loseAudioClip = FindClip(clips, loseClipName, "loseAudioClip");
    zombieLaughClips.clear();
    for (const std::string& name : laughClipNames)
        zombieLaughClips.push_back(FindClip(clips, name, "zombieLaughClips"));
}

} // namespace Veltmoor
