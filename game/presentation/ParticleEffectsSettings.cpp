/*
 * Parses an effect's template name and pool type from settings; Read only wraps the pair that
 * ReadAsset extracts.
 */
#include "game/presentation/ParticleEffectsSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

ParticleEffectAsset ParticleEffectsSettings::ReadAsset(const SettingsReader& reader)
{
    ParticleEffectAsset asset;
    asset.templateName = reader.GetString("particleEffectsAsset");
    if (asset.templateName.empty()) reader.Fail("particleEffectsAsset", "must name a template");
    // The two enumerators bound the accepted range, so a type added after the last one needs this
    // limit moved.
    asset.type = reader.GetEnum("particleEffectType", ParticleEffectType::HitZombie,
                                ParticleEffectType::BossShellExplosion);
    return asset;
}

ParticleEffectsSettings ParticleEffectsSettings::Read(const SettingsReader& reader)
{
    return ParticleEffectsSettings(ReadAsset(reader));
}

} // namespace Veltmoor
