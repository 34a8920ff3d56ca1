#pragma once
// Binds the effect services' settings assets (data/settings/KillZombieParticleEffectsSettings.json,
// ShootFlashParticleEffectsSettings.json, StarsParticleEffectsSettings.json), each only for its service,
// and the environment shake's (EnvironmentShakerSettings.json).
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"
#include "game/presentation/EnvironmentShakerSettings.h"
#include "game/presentation/KillZombieParticleEffectsSettings.h"

#include <optional>

namespace Veltmoor
{

namespace Platform
{
class TextureStore;
}

class EffectsSOInstaller final : public Installer
{
public:
    /// `textures` (the render system's) holds the kill textures and must outlive Install.
    EffectsSOInstaller(SettingsFolder folder, const Platform::TextureStore& textures)
        : folder(std::move(folder)), textures(textures)
    {
    }

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::TextureStore& textures;
    std::optional<KillZombieParticleEffectsSettings> kill;
    std::optional<ParticleEffectsSettings> flash, stars;
    std::optional<EnvironmentShakerSettings> shaker;
};

} // namespace Veltmoor
