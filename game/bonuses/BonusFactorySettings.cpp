/*
 * Reads the list of bonuses, then looks up each entry's assets in a second step, Bind, which must
 * run before the pictures and clips are used.
 */
#include "game/bonuses/BonusFactorySettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

BonusFactorySettings BonusFactorySettings::Read(const SettingsReader& reader)
{
    BonusFactorySettings s;
    s.bonusAsset = reader.GetString("bonusAsset");
    for (const SettingsReader& entry : reader.Elements("bonuses"))
        s.bonuses.push_back(BonusSettings::Read(entry));
    if (s.bonuses.empty()) reader.Fail("bonuses", "needs at least one entry");
    return s;
}

void BonusFactorySettings::Bind(const Platform::ClipLibrary& clips, const Platform::TextureStore& textures)
{
    // Taken by reference, since Bind writes the found skin and clip into the entry itself.
    for (BonusSettings& bonus : bonuses)
        bonus.Bind(clips, textures);
}

} // namespace Veltmoor
