#pragma once
// Settings asset of every pack the game sells, found by its id.
#include "game/store/PackSettings.h"

#include <vector>

namespace Veltmoor
{

class PacksSettings
{
public:
    static constexpr const char* AssetName = "PackSettings";

    /// Reads the "packs" list; throws ConfigurationError for a bad pack or one id given twice.
    static PacksSettings Read(const SettingsReader& reader);

    /// The pack of `id`; throws ConfigurationError when the asset has none, naming it.
    const PackSettings& Get(PackId id) const;
    const std::vector<PackSettings>& Packs() const { return packs; }

private:
    std::vector<PackSettings> packs;
};

} // namespace Veltmoor
