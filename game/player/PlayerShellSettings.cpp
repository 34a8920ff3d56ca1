/*
 * Works in two phases: Read keeps texture names as text, and Bind later turns them into ids once a
 * texture store is at hand.
 */
#include "game/player/PlayerShellSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "platform/render/TextureStore.h"

namespace Veltmoor
{

PlayerShellSettings PlayerShellSettings::Read(const SettingsReader& reader)
{
    PlayerShellSettings settings;
    settings.ReadShell(reader);
    settings.hitEffectSkinName = reader.GetString("hitEffectSkin");
    return settings;
}

void PlayerShellSettings::Bind(const Platform::TextureStore& textures, const Platform::ClipLibrary& clips)
{
    BindShell(textures, clips, AssetName);
    // Leaves the id as it was, NoTexture unless SetHitEffectSkin gave one, so an unset name is no
    // error.
    if (hitEffectSkinName.empty()) return;
    hitEffectSkin = textures.FindByName(hitEffectSkinName);
    if (hitEffectSkin == Platform::NoTexture)
        throw ConfigurationError(std::string(AssetName) + ".hitEffectSkin: no texture named '" +
                                 hitEffectSkinName + "'");
}

} // namespace Veltmoor
