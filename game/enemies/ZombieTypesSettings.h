#pragma once
// The zombie size table: one ZombieTypeData per size. The table sits in ZombieTypesSettings.json and
// names each size's ZombieSettings asset by file, so every size is tuned in a file of its own.
#include "game/enemies/ZombieTypeData.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class ClipLibrary;
class TextureStore;
} // namespace Platform

class SettingsFolder;
class SettingsReader;

class ZombieTypesSettings
{
public:
    static constexpr const char* AssetName = "ZombieTypesSettings";

    ZombieTypesSettings() = default;
    explicit ZombieTypesSettings(std::vector<ZombieTypeData> zombieTypes)
        : zombieTypes(std::move(zombieTypes))
    {
    }

    /// Reads the table and the ZombieSettings asset each row names from `folder`; throws
    /// ConfigurationError naming the file and field that is missing or wrong (also a size listed twice).
    static ZombieTypesSettings Load(const SettingsFolder& folder);
    /// As Load, from a table already parsed; the per-size assets are read from `folder`.
    static ZombieTypesSettings Read(const SettingsReader& reader, const SettingsFolder& folder);

    /// The first row of `sizeType`; a size the table lacks is a ConfigurationError naming it.
    const ZombieTypeData& GetZombieType(ZombieSizeType sizeType) const;
    const std::vector<ZombieTypeData>& ZombieTypes() const { return zombieTypes; }

    /// Resolves every row's jump clips in `clips` and skin in `textures` by name; an unknown name is a
    /// ConfigurationError. Both must outlive these settings.
    void Bind(const Platform::ClipLibrary& clips, const Platform::TextureStore& textures);

private:
    std::vector<ZombieTypeData> zombieTypes;
};

} // namespace Veltmoor
