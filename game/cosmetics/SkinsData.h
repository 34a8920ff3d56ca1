#pragma once
// The saved skins: one entry per skin type, in the order the types were first added.
#include "game/cosmetics/SkinData.h"

#include <vector>

namespace Veltmoor::Skin
{

class SkinsData
{
public:
    /// The entry of `type`, or nullptr.
    SkinData* Find(SkinType type);
    const SkinData* Find(SkinType type) const;
    /// Adds the defaults a type lacks (as new skins); a type met for the first time gets them all as used,
    /// the first one current. So defaults added by an update reach existing players as new skins.
    void InitializeDefault(SkinType type, const std::vector<std::string>& defaultIds);
    const std::vector<SkinData>& Skins() const { return skins; }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("Skins", self.skins);
    }

private:
    std::vector<SkinData> skins;
};

} // namespace Veltmoor::Skin
