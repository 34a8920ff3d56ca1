/*
 * Gives the companion's holder a callback that finds the turret asset of the current skin. The
 * lookup happens at each call, so a later choice needs no new registration.
 */
#include "game/cosmetics/SecondTurretSkins.h"

#include "game/cosmetics/PlayerSkinSettings.h"
#include "game/cosmetics/SkinSettings.h"
#include "game/cosmetics/Skins.h"
#include "game/player/SecondTurretHolder.h"

namespace Veltmoor::Skin
{

SecondTurretSkins::SecondTurretSkins(Skins& skins, SecondTurretHolder& holder)
{
    holder.SetTurretAssetSource(
        [&skins]
        {
            const SkinSettings* chosen = skins.GetCurrentSkin(SkinType::SecondTurret);
            // With no chosen skin, or no turret settings for it, the callback returns an empty
            // string.
            const PlayerSkinSettings* turret = chosen ? skins.GetPlayerSkinSettings(chosen->Id()) : nullptr;
            return turret ? turret->TurretAsset() : std::string();
        });
}

} // namespace Veltmoor::Skin
