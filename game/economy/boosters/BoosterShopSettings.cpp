/*
 * Reads the booster shop's entries, checks that they form a complete set and looks them up by
 * kind. Read rejects duplicates while it collects and looks for gaps afterwards, using the same
 * lookup for both. It keeps only the purchase sound's name, so Bind has to run before
 * BuyBoosterClip returns anything but null.
 */
#include "game/economy/boosters/BoosterShopSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

BoosterShopSettings BoosterShopSettings::Read(const SettingsReader& reader)
{
    BoosterShopSettings s;
    for (const SettingsReader& element : reader.Elements("boosterShopData"))
    {
        BoosterShopData data;
        data.boosterType = element.GetNamed<BonusType>("boosterType", BonusTypeNames);
        // The new entry is not in the list yet, so a match here can only be an earlier one of the
        // same kind.
        if (s.GetBoosterShopData(data.boosterType))
            element.Fail("boosterType", "is given twice: \"" + std::string(NameOf(data.boosterType)) + "\"");
        data.headerId = element.GetString("headerId");
        data.descriptionId = element.GetString("descriptionId");
        for (const SettingsReader& pack : element.Elements("packs"))
            data.packs.push_back(pack.GetNamed<PackId>("packId", PackIdNames));
        if (data.packs.empty()) element.Fail("packs", "must name at least one pack");
        s.boosterShopData.push_back(std::move(data));
    }
    // This has to wait until all entries are in, as their order in the asset is free.
    for (const BonusType kind : BoosterKinds)
        if (!s.GetBoosterShopData(kind))
            reader.Fail("boosterShopData",
                        "has no entry for the booster \"" + std::string(NameOf(kind)) + "\"");
    s.buyBoosterClipName = reader.GetString("buyBoosterClip");
    return s;
}

void BoosterShopSettings::Bind(const Platform::ClipLibrary& clips)
{
    buyBoosterClip =
        SettingsValues::FindClip(clips, buyBoosterClipName, "BoosterShopSettings.buyBoosterClip");
}

const BoosterShopSettings::BoosterShopData*
BoosterShopSettings::GetBoosterShopData(BonusType boosterType) const
{
    // The result points into the settings' own vector, so it must not be kept beyond the settings
    // object.
    for (const BoosterShopData& data : boosterShopData)
        if (data.boosterType == boosterType) return &data;
    return nullptr;
}

} // namespace Veltmoor
