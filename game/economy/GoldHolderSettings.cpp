/*
 * Reads the gold tuning in two steps. Read takes and checks the numbers and keeps clip names as
 * text; Bind later turns those names into clip pointers. Until Bind has run the pointers are null
 * and showClips is empty.
 */
#include "game/economy/GoldHolderSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"
#include "platform/audio/ClipLibrary.h"

namespace Veltmoor
{

GoldHolderSettings GoldHolderSettings::Read(const SettingsReader& reader)
{
    GoldHolderSettings s;
    s.speedToGoldContainer = reader.GetFloat("speedToGoldContainer");
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // rejected as well.
    if (!(s.speedToGoldContainer > 0.0f)) reader.Fail("speedToGoldContainer", "must be greater than 0");
    s.speedToPlayer = reader.GetFloat("speedToPlayer");
    if (!(s.speedToPlayer > 0.0f)) reader.Fail("speedToPlayer", "must be greater than 0");
    s.fakeGoldCount = reader.GetInt("fakeGoldCount");
    // The shower pays when its last coin lands, so a shower of no coins would never pay.
    if (s.fakeGoldCount < 1) reader.Fail("fakeGoldCount", "must be at least 1");
    s.fakeGoldTime = reader.GetFloat("fakeGoldTime");
    // Zero is allowed: the coins are then pulled from the first update that sees them.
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
    pickUpGoldClip = SettingsValues::FindClip(clips, pickUpName, "GoldHolderSettings.pickUpGoldClip");
    demandedGoldClip = SettingsValues::FindClip(clips, demandedName, "GoldHolderSettings.demandedGoldClip");
    // Emptied first, so a second Bind replaces the list instead of doubling it.
    showClips.clear();
    for (const std::string& name : showNames)
        showClips.push_back(SettingsValues::FindClip(clips, name, "GoldHolderSettings.showClips"));
}

} // namespace Veltmoor
