/*
 * Turns the coin list of a settings asset into face records in two stages. Read checks the list
 * and stores skin names beside records that still hold NoTexture; Bind later swaps in texture ids,
 * so it must run before a skin is drawn. Lookups search linearly and also serve Read as its
 * duplicate and completeness check.
 */
#include "game/economy/GoldSettings.h"

#include "game/economy/SettingsColor.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "platform/render/TextureStore.h"

#include <algorithm>

namespace Veltmoor
{

GoldSettings GoldSettings::Read(const SettingsReader& reader)
{
    GoldSettings settings;
    for (const SettingsReader& entry : reader.Elements("goldData"))
    {
        const int worth = entry.GetInt("goldType");
        const auto face = std::find_if(GoldTypesInColumnOrder.begin(), GoldTypesInColumnOrder.end(),
                                       [worth](GoldType type) { return static_cast<int>(type) == worth; });
        if (face == GoldTypesInColumnOrder.end())
            entry.Fail("goldType", "is " + std::to_string(worth) + ", not a coin's worth");
        // Looks in the records gathered so far, so the second of two equal worths is the one
        // reported.
        if (settings.GetGoldData(*face)) entry.Fail("goldType", std::to_string(worth) + " is listed twice");
        const std::string skin = entry.GetString("skin");
        if (skin.empty()) entry.Fail("skin", "must name a texture");
        settings.goldData.emplace_back(*face, Platform::NoTexture, ReadColor(entry, "denominationColor"));
        settings.skinNames.push_back(skin);
    }
    for (GoldType face : GoldTypesInColumnOrder)
        if (!settings.GetGoldData(face))
            reader.Fail("goldData", "has no coin worth " + std::to_string(static_cast<int>(face)));
    return settings;
}

void GoldSettings::Bind(const Platform::TextureStore& textures)
{
    // Settings built straight from finished records have no skin names, so the double bound makes
    // Bind do nothing for them.
    for (std::size_t i = 0; i < skinNames.size() && i < goldData.size(); ++i)
    {
        const Platform::TextureId skin = textures.FindByName(skinNames[i]);
        if (skin == Platform::NoTexture)
            throw ConfigurationError(std::string(AssetName) + ".goldData.skin: no texture named '" +
                                     skinNames[i] + "'");
        goldData[i].SetSkin(skin);
    }
}

const GoldData* GoldSettings::GetGoldData(GoldType goldType) const
{
    const auto it = std::find_if(goldData.begin(), goldData.end(),
                                 [goldType](const GoldData& data) { return data.GoldType() == goldType; });
    // The pointer goes into this object's own vector: it dies with these settings and must not
    // outlive a change to the list.
    return it == goldData.end() ? nullptr : &*it;
}

} // namespace Veltmoor
