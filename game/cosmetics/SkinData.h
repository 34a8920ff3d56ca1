#pragma once
// The saved skins of one type: the owned ones in the order they were gained, and the current one.
#include "game/cosmetics/SkinInfo.h"
#include "game/cosmetics/SkinType.h"

#include <string_view>
#include <vector>

namespace Veltmoor::Skin
{

class SkinData
{
public:
    SkinData(::Veltmoor::Skin::SkinType skinType, std::vector<SkinInfo> skinsInfo, std::string currentId)
        : skinType(skinType), skinsInfo(std::move(skinsInfo)), currentId(std::move(currentId))
    {
    }
    static SkinData Construct(const RecordParameters& parameters)
    {
        return SkinData(parameters.Get<::Veltmoor::Skin::SkinType>("skinType"),
                        parameters.Get<std::vector<SkinInfo>>("skinsInfo"),
                        parameters.Get<std::string>("currentId"));
    }

    ::Veltmoor::Skin::SkinType SkinType() const { return skinType; }
    const std::vector<SkinInfo>& SkinsInfo() const { return skinsInfo; }
    const std::string& CurrentId() const { return currentId; }

    /// Owns `id` as a new (unused) skin; false when it was owned already.
    bool Add(std::string_view id, bool isUsed = false);
    /// Makes an owned skin current and marks it used; false (nothing changes) for one not owned.
    bool ChangeCurrentId(std::string_view id);
    SkinInfo* Find(std::string_view id);
    const SkinInfo* Find(std::string_view id) const;

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("SkinType", self.skinType);
        archive.Member("SkinsInfo", self.skinsInfo);
        archive.Member("CurrentId", self.currentId);
    }

private:
    ::Veltmoor::Skin::SkinType skinType;
    std::vector<SkinInfo> skinsInfo;
    std::string currentId;
};

} // namespace Veltmoor::Skin
