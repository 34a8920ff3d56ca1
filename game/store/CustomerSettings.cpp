/*
 * Builds the customer's settings in two steps: Read takes the fields as stored, and Bind later
 * turns the clip's name into a clip pointer, which stays null until then.
 */
#include "game/store/CustomerSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

CustomerSettings CustomerSettings::Read(const SettingsReader& reader)
{
    CustomerSettings s;
    s.adLifeId = reader.GetString("adLifeId");
    s.adGemsId = reader.GetString("adGemsId");
    s.buyClipName = reader.GetString("buyClip");
    s.saveLoadSettings = reader.GetSaveLoadSettings("saveLoadSettings");
    return s;
}

void CustomerSettings::Bind(const Platform::ClipLibrary& clips)
{
    buyClip = SettingsValues::FindClip(clips, buyClipName, "CustomerSettings.buyClip");
}

} // namespace Veltmoor
