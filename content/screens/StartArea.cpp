/*
 * Makes the whole screen a tap area on a canvas of its own and gives it to a LevelStarterView as
 * the trigger that starts the level. The caller supplies the tweens and panels that go with the
 * start; only lists of pointers are passed on, so their owners stay the same.
 */
#include "content/screens/StartArea.h"

#include "game/level/flow/LevelStarterView.h"
#include "game/presentation/TouchScreenDetector.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace Veltmoor::Screens
{

LevelStarterView& StartArea::Build(Platform::Scene& scene, std::vector<AnimationTween*> hide,
                                   std::vector<AnimationTween*> show, std::vector<HideBeyondScreen*> panels)
{
    Platform::UiFactory ui(scene);
    Platform::RectTransform& canvas = ui.OverlayCanvas(CanvasName, 2).GetRectTransform();
    Platform::PointerArea& area = ui.TapArea(canvas, "Touch");
    // Fills the canvas so that a touch anywhere on it counts.
    area.GetRectTransform().Stretch();
    TouchScreenDetector& touch = area.GetGameObject().AddComponent<TouchScreenDetector>();
    LevelStarterView& view = canvas.GetGameObject().AddComponent<LevelStarterView>();
    LevelStarterView::Parts parts;
    parts.startLevel = &touch;
    // The lists were taken by value, so moving them on avoids a second copy.
    parts.hideAnimationTweens = std::move(hide);
    parts.showAnimationTweens = std::move(show);
    parts.hideBeyondScreens = std::move(panels);
    view.SetParts(std::move(parts));
    return view;
}

} // namespace Veltmoor::Screens
