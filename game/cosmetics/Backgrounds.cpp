/*
 * Puts a skin's two pictures on the far and near layers and stretches each to the camera's view; a
 * layer that was not set is skipped.
 */
#include "game/cosmetics/Backgrounds.h"

#include "game/cosmetics/BackgroundSkinSettings.h"
#include "game/foundation/GameCameraData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor::Skin
{

void Backgrounds::Initialize(const BackgroundSkinSettings& skin)
{
    if (background)
    {
        background->material.mainTexture = skin.Skin();
        Fill(*background);
    }
    if (foreground)
    {
        foreground->material.mainTexture = skin.SecondSkin();
        Fill(*foreground);
    }
}

void Backgrounds::Fill(Platform::SpriteRenderer& layer) const
{
    // Leaves the scale as it was and keeps the divisions below away from zero.
    if (!gameCameraData || layer.size.x <= 0 || layer.size.y <= 0) return;
    // Each axis scales on its own: a half width of 5 and a layer 4 wide give 2 * 5 / 4 = 2.5.
    layer.GetTransform().SetLocalScale({2 * gameCameraData->HalfScreenWidth() / layer.size.x,
                                        2 * gameCameraData->HalfScreenHeight() / layer.size.y, 1});
}

} // namespace Veltmoor::Skin
