/*
 * Places the VIP button in the menu's top section and hands it to SubscriptionView, together with
 * the timer text, the shake and the layer for the reward case. Only the look and the fixed texts
 * are settled here; the timer starts empty and is left to the view. The crown, label and timer are
 * children of the button, so they shake with it as one piece.
 */
#include "content/screens/Vip.h"

#include "content/art/RewardCaseLook.h"
#include "content/screens/RewardCase.h"
#include "game/presentation/ShakeTween.h"
#include "game/rewards/SubscriptionView.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
constexpr float cornerWidth = 200, cornerHeight = 158, margin = 30;
// Under the Shop button, at y ~305 of the 540-wide screen: the case button's mirror.
constexpr float cornerTop = 566;
} // namespace

void Vip::Build(Scene& scene, RectTransform& section, RectTransform& overlay)
{
    UiFactory ui(scene);
    TextureId crown = NoTexture;
    if (auto* render = scene.GetSystem<RenderSystem>())
    {
        // Register has to come first, as the crown is looked up by name right after. Without a
        // render system the crown stays NoTexture and the button is still built.
        RewardCaseLook::Register(render->Textures());
        crown = render->Textures().FindByName(RewardCaseLook::CrownName);
    }
    RectTransform& slot = ui.Element(section, "Vip Slot");
    slot.Stretch();
    RectTransform& panel = ui.Element(slot, "Vip Button");
    panel.Place({1, 1}, {1, 1}, {1, 1}, {-margin, -cornerTop}, {cornerWidth, cornerHeight});
    UiFactory::ButtonParts open = ui.Button(panel, "Open", "VIP", ButtonKind::Secondary);
    open.rect->Stretch();
    // A royal violet, apart from the blue of the case button beside the pills.
    open.face->SetColor(Color::Hex(0x8A5CF6));
    open.face->SetGradientBottom(Color::Hex(0x6A3FD0));
    // Counting down it is not pressable, yet stays a dimmer violet rather than the flat disabled grey, so
    // the VIP button keeps its colour all day.
    SelectableLook look = open.button->Look();
    // The look is changed on a copy and set back, so the button's other look settings stay as they
    // were.
    look.useDisabledColor = true;
    look.disabledColor = Color::Hex(0x4E3D86);
    open.button->SetLook(look);
    // The label is 200 - 60 = 140 wide and moved right by 30, so it runs from 60 to 200, beside
    // the crown, which ends at 34 + 27 = 61.
    open.label->GetRectTransform().Place({0, 1}, {1, 1}, {0.5f, 1}, {30, -8}, {-60, 50});
    open.label->SetFontSize(40);
    open.label->SetColor(Color::Hex(0xFFCC33));
    RectTransform& icon = ui.Element(*open.rect, "Crown");
    icon.Place({0, 1}, {0, 1}, {0.5f, 0.5f}, {34, -32}, {54, 45});
    UiImage& picture = icon.GetGameObject().AddComponent<UiImage>();
    picture.SetTexture(crown);
    picture.SetRaycastTarget(false);
    UiText& timer = ui.Label(*open.rect, "Timer", "", TextRole::Button);
    timer.GetRectTransform().Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {-16, 70});
    timer.SetAlignment(Alignment::MiddleCenter);
    timer.SetBestFit(true, 24, 38);
    timer.SetRaycastTarget(false);
    ShakeTween& shake = open.rect->GetGameObject().AddComponent<ShakeTween>();
    // The last stage goes back to 0, so the button does not stay tilted. The stage times add up to
    // 0.4.
    shake.SetStages({{{0, 0, 8}, 0.07f}, {{0, 0, -8}, 0.14f}, {{0, 0, 6}, 0.12f}, {{0, 0, 0}, 0.07f}});

    SubscriptionView::Parts parts;
    parts.panel = &panel.GetGameObject();
    parts.openSubscriptionInfo = open.button;
    parts.timerText = &timer;
    parts.rewardCaseParent = &overlay;
    parts.rewardCaseAsset = RewardCase::DailyCaseName;
    parts.readyTextId = "vip_ready";
    parts.shakeTween = &shake;
    parts.shakeTime = 2.5f;
    // The view sits on the slot, the parent of the panel it is given, so switching the panel off
    // leaves the view's own object active.
    slot.GetGameObject().AddComponent<SubscriptionView>().SetParts(std::move(parts));
}

} // namespace Veltmoor::Screens
