#pragma once
// Binds the settings assets of the zombies, the wave and the stacks from data/settings/: the zombie size
// table, ZombieAttackSettings, ZombieStackSettings and the bosses' assets, with the clips and skins they name
// taken from the game's clip library and texture store. (The arena's and the shadows' have installers of
// their own.)
#include "game/enemies/BossAttackSettings.h"
#include "game/enemies/FirstBossSettings.h"
#include "game/enemies/SecondBossSettings.h"
#include "game/enemies/ThirdBossSettings.h"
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
    std::optional<BossAttackSettings> bossAttack;
    std::optional<FirstBossSettings> firstBoss;
    std::optional<SecondBossSettings> secondBoss;
    std::optional<ThirdBossSettings> thirdBoss;
};

} // namespace Veltmoor
