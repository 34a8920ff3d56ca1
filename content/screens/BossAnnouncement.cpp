/*
 * Builds the boss warning as a full-width banner on an overlay canvas of its own, with two stripes
 * and two localised labels, then gives it an animator with a resting state and a showing state.
 * The boss view on the canvas object receives that animator and the trigger's name; nothing here
 * fires the trigger. Both clips drive one canvas group, so the band, stripes and texts fade
 * together.
 */
#include "content/screens/BossAnnouncement.h"

#include "game/level/flow/BossShowView.h"
#include "game/services/TextLocalization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/AnimationBindings.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Screens
{

using namespace Platform;

void BossAnnouncement::Build(Scene& scene)
{
    UiFactory ui(scene);
    RectTransform& canvas = ui.OverlayCanvas(CanvasName, 20).GetRectTransform();
    RectTransform& banner = ui.Element(canvas, "Banner");
    // The anchors span the canvas width and the centre sits 120 units above the middle; the
    // position track below repeats that 120 in every key, so change both together.
    banner.Place({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 120}, {0, 260});
    CanvasGroup& group = banner.GetGameObject().AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    UiImage& band = banner.GetGameObject().AddComponent<UiImage>();
    band.SetColor(Color::Hex(0x8A1C2B, 0.92f));
    band.SetGradientBottom(Color::Hex(0x5A0F1C, 0.92f));
    band.SetRaycastTarget(false);
    // The two values are the band's top and bottom edges. Each 12-unit stripe is centred on its
    // edge, so 6 units stick out.
    for (const float y : {1.0f, 0.0f})
    {
        RectTransform& stripe = ui.Element(banner, "Stripe");
        stripe.Place({0, y}, {1, y}, {0.5f, 0.5f}, {0, 0}, {0, 12});
        UiImage& line = stripe.GetGameObject().AddComponent<UiImage>();
        line.SetColor(Color::Hex(0xFF3B3B));
        line.SetRaycastTarget(false);
    }
    UiText& title = ui.Label(banner, "Title", "", TextRole::Title);
    // The text box is 260 - 120 = 140 units tall and raised by 30, so it fills 90 to 230 above the
    // band's bottom, leaving the lower part to the level line.
    title.GetRectTransform().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 30}, {-80, -120});
    title.SetAlignment(Alignment::MiddleCenter);
    title.SetColor(Color::White());
    title.SetRaycastTarget(false);
    title.GetGameObject().AddComponent<TextLocalization>().SetId("boss_incoming", title);
    UiText& level = ui.Label(banner, "Level", "", TextRole::Button);
    level.GetRectTransform().Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-80, 70});
    level.SetAlignment(Alignment::MiddleCenter);
    level.SetColor(Color::Hex(0xFFB8C0));
    level.SetRaycastTarget(false);
    level.GetGameObject().AddComponent<TextLocalization>().SetId("level_boss", level);

    // Sweeps in from the right, holds, and leaves to the left.
    Animator& animator = banner.GetGameObject().AddComponent<Animator>();
    Transform& t = banner.GetGameObject().GetTransform();
    AnimationClip hidden("Hidden");
    hidden.Track<float>(AnimationBindings::Alpha(group), {{0, 0}});
    AnimationClip show("Show");
    // The alpha and position tracks must end together at 2.4 s: the banner is then clear and off
    // to the left, which matches the hidden state's zero alpha, so the change back shows no jump.
    show.Track<float>(AnimationBindings::Alpha(group),
                      {{0, 0, Ease::OutQuad}, {0.25f, 1}, {2.0f, 1}, {2.4f, 0}})
        .Track<Vector2>(AnimationBindings::AnchoredPosition(banner), {{0, {1100, 120}, Ease::OutBack},
                                                                      {0.4f, {0, 120}},
                                                                      {2.0f, {0, 120}, Ease::InQuad},
                                                                      {2.4f, {-1100, 120}}})
        .Track<Vector2>(
            AnimationBindings::Scale(t),
            {{0.4f, {1, 1}, Ease::OutQuad}, {0.55f, {1.06f, 1.06f}, Ease::InQuad}, {0.7f, {1, 1}}});
    animator.AddState("Hidden", hidden);
    animator.AddState("Show", show);
    // Starting from any state lets the trigger work without the hidden state being the current
    // one.
    animator.AddTransition(std::string(Animator::AnyState), "Show", ShowTrigger);
    animator.AddExitTransition("Show", "Hidden");
    canvas.GetGameObject().AddComponent<BossShowView>().SetParts(animator, ShowTrigger);
}

} // namespace Veltmoor::Screens
