/*
 * Keeps the built turret and the recorded skin in step: both entry points look up the player
 * settings, build the turret, then mark the skin as current.
 */
#include "game/cosmetics/TurretSkins.h"

#include "game/cosmetics/PlayerSkinSettings.h"
#include "game/cosmetics/SkinSettings.h"
#include "game/cosmetics/Skins.h"
#include "game/player/TurretHolder.h"

namespace Veltmoor::Skin
{

void TurretSkins::Initialize()
{
    if (const PlayerSkinSettings* skin = skins.GetCurrentPlayerSkinSettings())
    {
        turretHolder.CreateNewTurret(skin->TurretAsset());
        skins.ChangeCurrentSkin(SkinType::Turret, skin->Id());
    }
}

void TurretSkins::ChangeSkin(const SkinSettings& skin)
{
    const PlayerSkinSettings* player = skins.GetPlayerSkinSettings(skin.Id());
    // Checked before anything is built, so an id without player settings leaves both the turret
    // and the current skin as they were.
    if (!player) return;
    turretHolder.CreateNewTurret(player->TurretAsset());
    skins.ChangeCurrentSkin(SkinType::Turret, skin.Id());
}

int TurretSkins::GetSkinsCount() const
{
    return skins.GetSkinsCount(SkinType::Turret);
}

} // namespace Veltmoor::Skin
