/*
 * Loads the effect settings from the folder into members, then binds those members in the
 * container. All the loading comes before the first binding, so a file that fails to load leaves
 * nothing bound by this call.
 */
#include "game/presentation/EffectsSOInstaller.h"

#include "game/foundation/SettingsReader.h"
#include "game/presentation/ShootFlashParticleEffects.h"
#include "game/presentation/StarsParticleEffects.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void EffectsSOInstaller::Install(Platform::Container& container)
{
    kill = folder.Load<KillZombieParticleEffectsSettings>();
    kill->Bind(textures);
    // The flash and stars settings share one type, so their files are named here; the type alone,
    // which is all that Load is given, could not tell them apart.
    flash = ParticleEffectsSettings::Read(
        SettingsReader::FromFile(folder.FileOf("ShootFlashParticleEffectsSettings")));
    stars = ParticleEffectsSettings::Read(
        SettingsReader::FromFile(folder.FileOf("StarsParticleEffectsSettings")));
    shaker = folder.Load<EnvironmentShakerSettings>();
    container.BindInstance(*kill);
    container.BindInstance(*shaker);
    // Two unrestricted bindings of the same type would be ambiguous, so each is limited to its own
    // service.
    container.BindInstance(*flash).OnlyFor<ShootFlashParticleEffects>();
    container.BindInstance(*stars).OnlyFor<StarsParticleEffects>();
}

} // namespace Veltmoor
