/*
 * Fills a skin in two steps. ReadSkin takes the values and the picture names from the asset, and
 * BindSkin later turns those names into texture ids. Between the two, Icon() and Skin() still give
 * NoTexture. Set writes the ids directly and leaves the names alone.
 */
#include "game/cosmetics/SkinSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "platform/render/TextureStore.h"

namespace Veltmoor::Skin
{

void SkinSettings::Set(::Veltmoor::Skin::SkinType type, std::string skinId, bool vip,
                       Platform::TextureId iconTexture, Platform::TextureId look)
{
    skinType = type;
    id = std::move(skinId);
    isVIP = vip;
    icon = iconTexture;
    skin = look;
}

void SkinSettings::ReadSkin(const SettingsReader& reader, ::Veltmoor::Skin::SkinType type)
{
    skinType = type;
    id = reader.GetString("id");
    if (id.empty()) reader.Fail("id", "must name the skin");
    isVIP = reader.GetBool("isVIP");
    iconName = reader.GetString("icon");
    skinName = reader.GetString("skin");
}

Platform::TextureId SkinSettings::FindTexture(const Platform::TextureStore& textures, const std::string& name,
                                              const std::string& where)
{
    const Platform::TextureId found = textures.FindByName(name);
    // Stopping here keeps NoTexture from passing as a found picture.
    if (found == Platform::NoTexture)
        throw ConfigurationError(where + " names the picture \"" + name + "\", which was never painted");
    return found;
}

void SkinSettings::BindSkin(const Platform::TextureStore& textures, const std::string& where)
{
    // The suffix tells which field is wrong: with `where` as "a.b", an unknown icon is reported at
    // "a.b.icon". The icon is looked up first, so it is the one reported when both are unknown.
    icon = FindTexture(textures, iconName, where + ".icon");
    skin = FindTexture(textures, skinName, where + ".skin");
}

} // namespace Veltmoor::Skin
