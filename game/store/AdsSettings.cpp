/*
 * Takes the ad unit id from the asset as it stands.
 */
#include "game/store/AdsSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

AdsSettings AdsSettings::Read(const SettingsReader& reader)
{
    return AdsSettings(reader.GetString("rewardedAdUnitId"));
}

} // namespace Veltmoor
