/*
 * Applies a shell skin by writing its picture to the shell settings and then recording it as
 * current; Initialize sends the saved choice down the same path.
 */
#include "game/cosmetics/ShellSkins.h"

#include "game/cosmetics/SkinSettings.h"
#include "game/cosmetics/Skins.h"
#include "game/player/PlayerShellSettings.h"

namespace Veltmoor::Skin
{

void ShellSkins::Initialize()
{
    if (const SkinSettings* skin = skins.GetCurrentSkin(SkinType::Shell)) ChangeSkin(*skin);
}

void ShellSkins::ChangeSkin(const SkinSettings& skin)
{
    // A skin of another type changes neither the picture nor the current shell skin.
    if (skin.SkinType() != SkinType::Shell) return;
    shellSettings.ChangeShellSkin(skin.Skin());
    skins.ChangeCurrentSkin(SkinType::Shell, skin.Id());
}

int ShellSkins::GetSkinsCount() const
{
    return skins.GetSkinsCount(SkinType::Shell);
}

} // namespace Veltmoor::Skin
