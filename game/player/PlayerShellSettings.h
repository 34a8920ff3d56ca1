#pragma once
// The shells of the player's turrets (data/settings/PlayerShellSettings.json): a shell kind whose hit
// sparks are drawn in a texture of their own.
#include "game/player/ShellSettings.h"

namespace Veltmoor
{

class PlayerShellSettings final : public ShellSettings
{
public:
    static constexpr const char* AssetName = "PlayerShellSettings";

    /// The shell fields and "hitEffectSkin" (a texture name; empty keeps the effect's own).
    static PlayerShellSettings Read(const SettingsReader& reader);
    /// Looks the names up; an unknown one is a ConfigurationError naming it.
    void Bind(const Platform::TextureStore& textures, const Platform::ClipLibrary& clips);

    Platform::TextureId HitEffectSkin() const { return hitEffectSkin; }
    void SetHitEffectSkin(Platform::TextureId texture) { hitEffectSkin = texture; }

private:
    std::string hitEffectSkinName;
    Platform::TextureId hitEffectSkin = Platform::NoTexture;
};

} // namespace Veltmoor
