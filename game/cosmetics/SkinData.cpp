/*
 * Keeps the owned skins in a list searched by id. Add and ChangeCurrentId both look the id up
 * first, so Add makes no duplicates and only an owned skin can be made current.
 */
#include "game/cosmetics/SkinData.h"

namespace Veltmoor::Skin
{

bool SkinData::Add(std::string_view id, bool isUsed)
{
    if (Find(id)) return false;
    // Growing the vector can move its elements, so a pointer from Find must not be kept across an
    // Add.
    skinsInfo.emplace_back(std::string(id), isUsed);
    return true;
}

bool SkinData::ChangeCurrentId(std::string_view id)
{
    SkinInfo* info = Find(id);
    if (!info) return false;
    currentId = std::string(id);
    info->MarkLikeUsed();
    return true;
}

SkinInfo* SkinData::Find(std::string_view id)
{
    for (SkinInfo& info : skinsInfo)
        if (info.Id() == id) return &info;
    return nullptr;
}

const SkinInfo* SkinData::Find(std::string_view id) const
{
    for (const SkinInfo& info : skinsInfo)
        if (info.Id() == id) return &info;
    return nullptr;
}

} // namespace Veltmoor::Skin
