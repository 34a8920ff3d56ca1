/*
 * Finds the saved entry of a skin type by a linear search and creates or completes entries from
 * the default ids.
 */
#include "game/cosmetics/SkinsData.h"

namespace Veltmoor::Skin
{

SkinData* SkinsData::Find(SkinType type)
{
    for (SkinData& data : skins)
        if (data.SkinType() == type) return &data;
    return nullptr;
}

const SkinData* SkinsData::Find(SkinType type) const
{
    for (const SkinData& data : skins)
        if (data.SkinType() == type) return &data;
    return nullptr;
}

void SkinsData::InitializeDefault(SkinType type, const std::vector<std::string>& defaultIds)
{
    // An entry that exists keeps its current skin: with "a" owned and the defaults "a" and "b",
    // only "b" is added.
    if (SkinData* data = Find(type))
    {
        for (const std::string& id : defaultIds)
            data->Add(id);
        return;
    }
    std::vector<SkinInfo> infos;
    for (const std::string& id : defaultIds)
        infos.emplace_back(id, true);
    // Without defaults the entry still exists, with no skins and an empty current id.
    skins.emplace_back(type, std::move(infos), defaultIds.empty() ? std::string() : defaultIds.front());
}

} // namespace Veltmoor::Skin
