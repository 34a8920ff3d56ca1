#include "game/economy/GoldHolderSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "platform/audio/ClipLibrary.h"

namespace Veltmoor
{

namespace
{
const Platform::AudioClip* FindClip(const Platform::ClipLibrary& clips, const std::string& name,
                                    const char* field)
{
    const Platform::AudioClip* clip = clips.Find(name);
    if (!clip)
        throw ConfigurationError(std::string(GoldHolderSettings::AssetName) + "." + field +
                                 ": no clip named '" + name + "'");
    return clip;
}
} // namespace

GoldHolderSettings GoldHolderSettings::Read(const SettingsReader& reader)
{
    GoldHolderSettings s;
    s.speedToGoldContainer = reader.GetFloat("speedToGoldContainer");
    if (!(s.speedToGoldContainer > 0.0f)) reader.Fail("speedToGoldContainer", "must be greater than 0");
    s.speedToPlayer = reader.GetFloat("speedToPlayer");
    if (!(s.speedToPlayer > 0.0f)) reader.Fail("speedToPlayer", "must be greater than 0");
    s.fakeGoldCount = reader.GetInt("fakeGoldCount");
    if (s.fakeGoldCount < 1) reader.Fail("fakeGoldCount", "must be at least 1");
    s.fakeGoldTime = reader.GetFloat("fakeGoldTime");
    if (!(s.fakeGoldTime >= 0.0f)) reader.Fail("fakeGoldTime", "must not be negative");
    s.bonusGoldMultiplier = reader.GetInt("bonusGoldMultiplier");
    if (s.bonusGoldMultiplier < 1) reader.Fail("bonusGoldMultiplier", "must be at least 1");
    s.pickUpName = reader.GetString("pickUpGoldClip");
    s.demandedName = reader.GetString("demandedGoldClip");
    for (const SettingsReader& clip : reader.Elements("showClips"))
        s.showNames.push_back(clip.GetString("clip"));
    s.adsId = reader.GetString("adsId");
    if (s.adsId.empty()) reader.Fail("adsId", "must name an advertisement placement");
    return s;
}

void GoldHolderSettings::Bind(const Platform::ClipLibrary& clips)
{
    pickUpGoldClip = FindClip(clips, pickUpName, "pickUpGoldClip");
    demandedGoldClip = FindClip(clips, demandedName, "demandedGoldClip");
    showClips.clear();
    for (const std::string& name : showNames)
        showClips.push_back(FindClip(clips, name, "showClips"));
}

} // namespace Veltmoor
