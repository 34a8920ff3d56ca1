#include "game/enemies/EnemiesSOInstaller.h"

#include "game/foundation/ConfigurationError.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

namespace
{
std::vector<const Platform::AudioClip*> Resolve(const Platform::ClipLibrary& library,
                                                const std::vector<std::string>& names,
                                                const std::string& asset, const char* field)
{
    std::vector<const Platform::AudioClip*> out;
    for (const std::string& name : names)
    {
        if (!library.Contains(name))
            throw ConfigurationError(asset + ".json: " + field + " names the clip '" + name +
                                     "', which the game does not have");
        out.push_back(library.Find(name));
    }
    return out;
}
} // namespace

void EnemiesSOInstaller::Install(Platform::Container& container)
{
    zombieTypes = ZombieTypesSettings::Load(folder);
    zombieTypes->Bind(clips, textures);
    zombieAttack = folder.Load<ZombieAttackSettings>();
    zombieStack = folder.Load<ZombieStackSettings>();
    shadows = folder.Load<ShadowsSettings>();
    ragdoll = folder.Load<RagdollSettings>();
    arena = folder.Load<ArenaSettings>();
    arena->Bind(clips);

    zombieAttack->SetZombieTypes(&*zombieTypes);
    zombieAttack->SetLastZombieClips(Resolve(clips, zombieAttack->LastZombieClipNames(),
                                             ZombieAttackSettings::AssetName, "lastZombieClips"));
    zombieStack->SetZombieTypes(&*zombieTypes);
    zombieStack->SetClips(
        Resolve(clips, zombieStack->ZombieClapClipNames(), ZombieStackSettings::AssetName, "zombieClapClip"),
        Resolve(clips, zombieStack->ZombieDeadNames(), ZombieStackSettings::AssetName, "zombieDead"));

    container.BindInstance(*zombieTypes);
    container.BindInstance(*zombieAttack);
    container.BindInstance(*zombieStack);
    container.BindInstance(*shadows);
    container.BindInstance(*ragdoll);
    container.BindInstance(*arena);
}

} // namespace Veltmoor
