/*
 * Builds the pack list in the order of the asset, refuses a repeated id, and finds packs by that
 * id with a linear search.
 */
#include "game/store/PacksSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"

#include <string>

namespace Veltmoor
{

PacksSettings PacksSettings::Read(const SettingsReader& reader)
{
    PacksSettings s;
    for (const SettingsReader& element : reader.Elements("packs"))
    {
        PackSettings pack = PackSettings::Read(element);
        // Compares with the packs accepted so far, so the failure is raised on the later of two
        // entries. Because ids are unique after this, Get can return its first match.
        for (const PackSettings& earlier : s.packs)
            if (earlier.PackId() == pack.PackId())
                element.Fail("packId", "is given to two packs: \"" +
                                           std::string(PackIdNames[static_cast<std::size_t>(pack.PackId())]) +
                                           "\"");
        s.packs.push_back(std::move(pack));
    }
    return s;
}

const PackSettings& PacksSettings::Get(PackId id) const
{
    for (const PackSettings& pack : packs)
        if (pack.PackId() == id) return pack;
    throw ConfigurationError("PackSettings has no pack \"" +
                             std::string(PackIdNames[static_cast<std::size_t>(id)]) + "\"");
}

} // namespace Veltmoor
