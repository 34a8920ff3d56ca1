#include "content/screens/MainScreen.h"

#include "content/screens/Currencies.h"
#include "content/screens/GoldCounter.h"
#include "content/screens/Upgrades.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"

namespace Veltmoor::Screens
{

void MainScreen::Build(Platform::Scene& scene)
{
    Platform::UiFactory ui(scene);
    Platform::RectTransform& canvas = ui.OverlayCanvas(Upgrades::CanvasName, 10).GetRectTransform();
    Currencies::Build(scene, canvas);
    Upgrades::Build(scene, canvas);
    GoldCounter::Build(scene);
}

} // namespace Veltmoor::Screens
