#pragma once
// The saved purchase record: how many times each pack was bought, in order of first purchase.
#include "game/store/PackPurchaseData.h"

#include <string_view>
#include <vector>

namespace Veltmoor
{

class PackPurchasesData
{
public:
    /// Counts one purchase of the pack `id`.
    void Add(std::string_view id)
    {
        for (PackPurchaseData& pack : packs)
            if (pack.Id() == id) return pack.Add();
        packs.emplace_back(std::string(id), 1);
    }
    /// How many times `id` was bought (0 for a pack never bought).
    int Count(std::string_view id) const
    {
        for (const PackPurchaseData& pack : packs)
            if (pack.Id() == id) return pack.Count();
        return 0;
    }
    const std::vector<PackPurchaseData>& Packs() const { return packs; }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("Packs", self.packs);
    }

private:
    std::vector<PackPurchaseData> packs;
};

} // namespace Veltmoor
