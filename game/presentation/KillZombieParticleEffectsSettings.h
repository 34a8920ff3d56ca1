#pragma once
// The kill effect's template and, per zombie size, its scale and the texture of its bits
// (data/settings/KillZombieParticleEffectsSettings.json).
#include "game/foundation/ZombieSizeType.h"
#include "game/presentation/ParticleEffectsSettings.h"
#include "platform/render/TextureId.h"

#include <string>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class TextureStore;
}

class KillZombieParticleEffectsSettings final : public ParticleEffectsSettings
{
public:
    static constexpr const char* AssetName = "KillZombieParticleEffectsSettings";

    struct EffectTypeData
    {
        ZombieSizeType zombieSizeType = ZombieSizeType::Size1;
        float effectSize = 1.0f;
        std::string textureName; // empty: the template's own texture
        Platform::TextureId texture = Platform::NoTexture;
    };

    KillZombieParticleEffectsSettings() = default;
    KillZombieParticleEffectsSettings(ParticleEffectAsset asset, std::vector<EffectTypeData> effectTypes)
        : ParticleEffectsSettings(std::move(asset)), effectTypes(std::move(effectTypes))
    {
    }

    /// A missing field, a size that is not positive, or no entries at all is a ConfigurationError.
    static KillZombieParticleEffectsSettings Read(const SettingsReader& reader);
    /// Finds the named textures in `textures`; an unknown name is a ConfigurationError naming it.
    void Bind(const Platform::TextureStore& textures);

    /// The first entry for `size`; none is a ConfigurationError (the asset misses a size).
    const EffectTypeData& Of(ZombieSizeType size) const;
    const std::vector<EffectTypeData>& EffectTypes() const { return effectTypes; }

private:
    std::vector<EffectTypeData> effectTypes;
};

} // namespace Veltmoor
