#pragma once
// Binds the gold's settings assets (data/settings/GoldHolderSettings.json and GoldSettings.json), with
// their clips and coin sprites looked up.
#include "game/economy/GoldHolderSettings.h"
#include "game/economy/GoldSettings.h"
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"

#include <optional>

namespace Veltmoor
{

namespace Platform
{
class ClipLibrary;
class TextureStore;
} // namespace Platform

class GoldHolderSOInstaller final : public Installer
{
public:
    /// `textures` and `clips` hold what the assets name; both must outlive Install.
    GoldHolderSOInstaller(SettingsFolder folder, const Platform::TextureStore& textures,
                          const Platform::ClipLibrary& clips)
        : folder(std::move(folder)), textures(textures), clips(clips)
    {
    }

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::TextureStore& textures;
    const Platform::ClipLibrary& clips;
    std::optional<GoldHolderSettings> holderSettings;
    std::optional<GoldSettings> goldSettings;
};

} // namespace Veltmoor
