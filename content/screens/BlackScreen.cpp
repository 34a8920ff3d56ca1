/*
 * Creates a full-screen black image that starts transparent and switched off, and gives it to a
 * view that lives on the canvas above it.
 */
#include "content/screens/BlackScreen.h"

#include "game/level/flow/LevelBlackscreenView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

namespace Veltmoor::Screens
{

LevelBlackscreenView& BlackScreen::Build(Platform::Scene& scene)
{
    Platform::UiFactory ui(scene);
    Platform::RectTransform& canvas = ui.OverlayCanvas(CanvasName, 90).GetRectTransform();
    Platform::RectTransform& cover = ui.Element(canvas, "Cover");
    cover.Stretch();
    // A raycast target while it shows: nothing under it can be pressed during a fade.
    Platform::UiImage& black = cover.GetGameObject().AddComponent<Platform::UiImage>();
    black.SetColor({0, 0, 0, 0});
    // Only the cover is switched off; the canvas stays active, and with it the view that has to
    // bring the cover back.
    cover.GetGameObject().SetActive(false);
    LevelBlackscreenView& view = canvas.GetGameObject().AddComponent<LevelBlackscreenView>();
    view.SetParts(black, FadeSeconds);
    return view;
}

} // namespace Veltmoor::Screens
