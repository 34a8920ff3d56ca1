/*
 * Loads the kill effect's per-size entries in two stages. Read parses and checks the fields but
 * only stores texture names; Bind must run afterwards to turn those names into ids. Until then
 * each entry holds NoTexture, which leaves an effect's texture unchanged.
 */
#include "game/presentation/KillZombieParticleEffectsSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "platform/render/TextureStore.h"

namespace Veltmoor
{

KillZombieParticleEffectsSettings KillZombieParticleEffectsSettings::Read(const SettingsReader& reader)
{
    std::vector<EffectTypeData> types;
    for (const SettingsReader& entry : reader.Elements("effectTypes"))
    {
        EffectTypeData data;
        data.zombieSizeType = entry.GetEnum("zombieSizeType", ZombieSizeType::Size1, ZombieSizeType::Size4);
        data.effectSize = entry.GetFloat("effectSize");
        // Written as a negated comparison so that NaN is rejected too; a plain test for <= 0 would
        // let it through.
        if (!(data.effectSize > 0.0f)) entry.Fail("effectSize", "must be greater than 0");
        data.textureName = entry.GetString("texture");
        types.push_back(std::move(data));
    }
    if (types.empty()) reader.Fail("effectTypes", "needs at least one entry");
    return KillZombieParticleEffectsSettings(ReadAsset(reader), std::move(types));
}

void KillZombieParticleEffectsSettings::Bind(const Platform::TextureStore& textures)
{
    for (EffectTypeData& data : effectTypes)
    {
        if (data.textureName.empty()) continue;
        data.texture = textures.FindByName(data.textureName);
        if (data.texture == Platform::NoTexture)
            throw ConfigurationError(std::string(AssetName) + ".effectTypes: no texture named '" +
                                     data.textureName + "'");
    }
}

const KillZombieParticleEffectsSettings::EffectTypeData&
KillZombieParticleEffectsSettings::Of(ZombieSizeType size) const
{
    // Read does not reject a repeated size, so with duplicates the order in the asset decides and
    // later entries are never returned.
    for (const EffectTypeData& data : effectTypes)
        if (data.zombieSizeType == size) return data;
    throw ConfigurationError(std::string(AssetName) + ": no effect for zombie size " +
                             std::to_string(static_cast<int>(size)));
}

} // namespace Veltmoor
