/*
 * Turns the settings asset into a checked object in two steps: Read copies the fields and keeps
 * the sound only as a name, and Bind later turns that name into the clip pointer, which stays null
 * until then.
 */
#include "game/economy/offline/OfflineTimerSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

OfflineTimerSettings OfflineTimerSettings::Read(const SettingsReader& reader)
{
    OfflineTimerSettings s;
    s.saveLoadSettings = reader.GetSaveLoadSettings("saveLoadSettings");
    s.minIdleTime = reader.GetFloat("minIdleTime");
    // Written as a negated comparison so that NaN, for which >= is false, is refused too.
    if (!(s.minIdleTime >= 0.0f)) reader.Fail("minIdleTime", "must not be negative");
    s.maxOfflineMin = reader.GetInt("maxOfflineMin");
    if (s.maxOfflineMin < 1) reader.Fail("maxOfflineMin", "must be at least 1");
    s.clipName = reader.GetString("getOfflineRevenueClip");
    s.adsId = reader.GetString("adsId");
    if (s.adsId.empty()) reader.Fail("adsId", "must name an advertisement placement");
    return s;
}

void OfflineTimerSettings::Bind(const Platform::ClipLibrary& clips)
{
    getOfflineRevenueClip =
        SettingsValues::FindClip(clips, clipName, "OfflineTimerSettings.getOfflineRevenueClip");
}

} // namespace Veltmoor
