/*
 * Builds the small cannons' settings from a reader field by field, turning sorting layer names
 * into numbers through the given registry and handing the nested shell block to its own reader.
 */
#include "game/bonuses/SmallCannonsSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

SmallCannonsSettings SmallCannonsSettings::Read(const SettingsReader& reader,
                                                const Platform::SortingLayerRegistry& layers)
{
    SmallCannonsSettings s;
    s.saveLoadSettings = reader.GetSaveLoadSettings("saveLoadSettings");
    s.maxCannons = reader.GetInt("maxCannons");
    // A cap of 0 is accepted; only a negative one is refused.
    if (s.maxCannons < 0) reader.Fail("maxCannons", "must not be negative");
    s.minLevelForGet = reader.GetInt("minLevelForGet");
    s.maxShootDelay = reader.GetFloat("maxShootDelay");
    // The layer is looked up here, so the registry must already hold both layers when the settings
    // are read.
    s.backSortingLayer = reader.GetSortingLayer("backSortingLayer", layers);
    s.forwardSortingLayer = reader.GetSortingLayer("forwardSortingLayer", layers);
    s.startCannonPosition = SettingsValues::GetVector3(reader, "startCannonPosition");
    s.speedRotation = reader.GetFloat("speedRotation");
    s.speedChangingSize = reader.GetFloat("speedChangingSize");
    s.minSize = SettingsValues::GetVector3(reader, "minSize");
    s.maxSize = SettingsValues::GetVector3(reader, "maxSize");
    // Child narrows the reader to the nested object, so the shell's field names are looked up
    // inside it.
    s.smallCannonShellSettings = SmallCannonShellSettings::Read(reader.Child("smallCannonShellSettings"));
    return s;
}

} // namespace Veltmoor
