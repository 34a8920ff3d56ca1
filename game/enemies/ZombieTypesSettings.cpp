/*
 * Builds the size table from one table file plus one settings file per row, then serves rows by
 * size. Load parses the table and hands it to Read, which checks each row as it goes. Clips and
 * skins are only names at that point, so Bind has to run before they are used.
 */
#include "game/enemies/ZombieTypesSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsFolder.h"
#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"
#include "platform/render/TextureStore.h"

#include <string>

namespace Veltmoor
{

ZombieTypesSettings ZombieTypesSettings::Load(const SettingsFolder& folder)
{
    return Read(SettingsReader::FromFile(folder.FileOf(AssetName)), folder);
}

ZombieTypesSettings ZombieTypesSettings::Read(const SettingsReader& reader, const SettingsFolder& folder)
{
    std::vector<ZombieTypeData> rows;
    for (const SettingsReader& row : reader.Elements("zombieTypes"))
    {
        const ZombieSizeType size = row.GetEnum("sizeType", ZombieSizeType::Size1, ZombieSizeType::Size4);
        // GetZombieType stops at the first match, so a second row of the same size could never be
        // reached.
        for (const ZombieTypeData& earlier : rows)
            if (earlier.SizeType() == size) row.Fail("sizeType", "is listed twice");
        const std::string asset = row.GetString("settings");
        ZombieSettings settings = ZombieSettings::Read(SettingsReader::FromFile(folder.FileOf(asset)));
        // The size is written in both files and they must agree: a Size2 row naming an asset
        // marked Size3 stops the load.
        if (settings.SizeType() != size)
            row.Fail("settings", "names " + asset + ", whose sizeType differs from the row's");
        rows.emplace_back(size, SettingsValues::GetVector3(row, "size"), std::move(settings),
                          Platform::NoTexture, row.GetString("skin"));
    }
    if (rows.empty()) reader.Fail("zombieTypes", "is empty");
    return ZombieTypesSettings(std::move(rows));
}

const ZombieTypeData& ZombieTypesSettings::GetZombieType(ZombieSizeType sizeType) const
{
    for (const ZombieTypeData& data : zombieTypes)
        if (data.SizeType() == sizeType) return data;
    throw ConfigurationError("ZombieTypesSettings has no row for size " +
                             std::to_string(static_cast<int>(sizeType) + 1));
}

// Works in place, row by row; if a name is unknown, the rows before it are already bound when the
// error is thrown.
void ZombieTypesSettings::Bind(const Platform::ClipLibrary& clips, const Platform::TextureStore& textures)
{
    for (ZombieTypeData& data : zombieTypes)
    {
        data.MutableSettings().BindClips(clips);
        const Platform::TextureId skin = textures.FindByName(data.SkinName());
        if (skin == Platform::NoTexture)
            throw ConfigurationError("ZombieTypesSettings names the skin \"" + data.SkinName() +
                                     "\", which no texture has");
        data.SetSkin(skin);
    }
}

} // namespace Veltmoor
