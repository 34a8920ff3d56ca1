#include "game/store/CustomerSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "platform/audio/ClipLibrary.h"

namespace Veltmoor
{

CustomerSettings CustomerSettings::Read(const SettingsReader& reader)
{
    CustomerSettings s;
    s.adLifeId = reader.GetString("adLifeId");
    s.adGemsId = reader.GetString("adGemsId");
    s.buyClipName = reader.GetString("buyClip");
    return s;
}

void CustomerSettings::Bind(const Platform::ClipLibrary& clips)
{
    buyClip = clips.Find(buyClipName);
    if (!buyClip)
        throw ConfigurationError("CustomerSettings buyClip names no sound: \"" + buyClipName + "\"");
}

} // namespace Veltmoor
