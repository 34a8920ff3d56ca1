#include "content/templates/HealthBar.h"

#include "content/art/ZombiePalette.h"
#include "game/enemies/HealthBarView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void HealthBar::Register(Scene& scene)
{
    scene.RegisterTemplate(Name,
                           [](GameObject& root)
                           {
                               UiFactory ui(root.GetScene());
                               RectTransform& rt = RectTransform::Of(root);
                               rt.SetSizeDelta({110, 34});
                               // The smallest zombie's bar is about 125 by 40 pixels on a 1080-wide phone:
                               // the number is set in the bold face a little taller than the track, with a
                               // shadow, so it stays legible over the red fill and over the night sky alike.
                               UiFactory::BarParts bar =
                                   ui.ProgressBar(rt, "Bar", 1.0f, ZombiePalette::HealthFill);
                               bar.rect->SetSizeDelta({110, 24});
                               bar.track->SetCornerRadius(12);
                               bar.fill->SetCornerRadius(10);
                               UiText& value = ui.Label(rt, "Value", "0", TextRole::Button);
                               RectTransform::Of(value.GetGameObject()).SetSizeDelta({110, 34});
                               value.SetFontSize(30);
                               value.SetBestFit(true, 16, 30);
                               value.SetWrap(false);
                               value.SetShadow(Color(0, 0, 0, 0.6f), {0, -2});
                               root.AddComponent<HealthBarView>().SetParts(*bar.fill, value);
                           });
}

} // namespace Veltmoor::Templates
