/*
 * Fills the settings common to the shell kinds in two stages. ReadShell takes the numbers and
 * names out of the asset and checks them, then BindShell turns the stored names into a texture id
 * and a clip pointer, so it has to run second. Set writes the final values directly and needs
 * neither stage.
 */
#include "game/player/ShellSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "game/presentation/ParticleEffectsSettings.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/render/TextureStore.h"

namespace Veltmoor
{

void ShellSettings::ReadShell(const SettingsReader& reader)
{
    shellAsset = reader.GetString("shellAsset");
    if (shellAsset.empty()) reader.Fail("shellAsset", "must name a template");
    skinName = reader.GetString("skin");
    if (skinName.empty()) reader.Fail("skin", "must name a texture");
    hitEffect = ParticleEffectsSettings::ReadAsset(reader.Child("hitEffect"));
    moveSpeed = reader.GetFloat("moveSpeed");
    // The negated test also refuses NaN, which a plain `moveSpeed <= 0` would let through.
    if (!(moveSpeed > 0.0f)) reader.Fail("moveSpeed", "must be greater than 0");
    shootClipName = reader.GetString("shootClip");
}

void ShellSettings::BindShell(const Platform::TextureStore& textures, const Platform::ClipLibrary& clips,
                              const std::string& assetName)
{
    skin = textures.FindByName(skinName);
    // A failed lookup stops loading here, with the asset and field in the message, rather than
    // leaving shells without a picture.
    if (skin == Platform::NoTexture)
        throw ConfigurationError(assetName + ".skin: no texture named '" + skinName + "'");
    shootClip = clips.Find(shootClipName);
    if (!shootClip) throw ConfigurationError(assetName + ".shootClip: no clip named '" + shootClipName + "'");
}

void ShellSettings::Set(std::string shellAsset, Platform::TextureId skin, ParticleEffectAsset hitEffect,
                        float moveSpeed, const Platform::AudioClip* shootClip)
{
    this->shellAsset = std::move(shellAsset);
    this->skin = skin;
    this->hitEffect = std::move(hitEffect);
    this->moveSpeed = moveSpeed;
    this->shootClip = shootClip;
}

} // namespace Veltmoor
