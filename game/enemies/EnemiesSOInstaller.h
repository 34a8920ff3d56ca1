#pragma once
// Binds the enemies' settings assets from data/settings/: the zombie size table, the ragdoll, the arena,
// the wave, the stacks and the shadows, with the clips and skins they name taken from the game's clip
// library and texture store.
#include "game/enemies/ArenaSettings.h"
#include "game/enemies/RagdollSettings.h"
#include "game/enemies/ShadowsSettings.h"
#include "game/enemies/ZombieAttackSettings.h"
#include "game/enemies/ZombieStackSettings.h"
#include "game/enemies/ZombieTypesSettings.h"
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

class EnemiesSOInstaller final : public Installer
{
public:
    /// `clips` and `textures` must outlive the container.
    EnemiesSOInstaller(SettingsFolder folder, const Platform::ClipLibrary& clips,
                       const Platform::TextureStore& textures)
        : folder(std::move(folder)), clips(clips), textures(textures)
    {
    }

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete or names a clip
    /// the library does not have.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::ClipLibrary& clips;
    const Platform::TextureStore& textures;
    std::optional<ZombieTypesSettings> zombieTypes;
    std::optional<ZombieAttackSettings> zombieAttack;
    std::optional<ZombieStackSettings> zombieStack;
    std::optional<ShadowsSettings> shadows;
    std::optional<RagdollSettings> ragdoll;
    std::optional<ArenaSettings> arena;
};

} // namespace Veltmoor
