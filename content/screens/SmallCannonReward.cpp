/*
 * Lays out a titled panel with a row of equal slots, parks it out of sight and connects it to the
 * view that plays the reward. Each slot has its own small view, which holds an earned and an
 * unearned picture and a particle effect. The outer view gets those slot views, the slide that
 * moves the panel, and the timings and sounds. Textures and sounds are optional, so the panel can
 * also be built in a scene without rendering or audio.
 */
#include "content/screens/SmallCannonReward.h"

#include "content/art/BonusLook.h"
#include "content/screens/PanelSlide.h"
#include "game/bonuses/SmallCannonRewardView.h"
#include "game/bonuses/SmallCannonsRewardView.h"
#include "game/services/TextLocalization.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
constexpr float slotSize = 170;
constexpr float slotGap = 30;
} // namespace

SmallCannonsRewardView& SmallCannonReward::Build(Scene& scene)
{
    UiFactory ui(scene);
    Canvas& canvas = ui.OverlayCanvas(CanvasName, 30);
    RectTransform& root = canvas.GetRectTransform();
    UiImage& panel = ui.Panel(root, "Small Cannon Panel");
    RectTransform& rect = panel.GetRectTransform();
    // The resting place, used for the layout, as the slide's target and to work out the parked
    // position, so all three stay in step.
    const Vector2 shown{0, 260};
    rect.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, shown, {900, 420});
    // Plain English until the texts are localised (row "small_cannon_reward_title").
    UiText& title = ui.Label(rect, "Title", "", TextRole::Title);
    title.GetGameObject().AddComponent<TextLocalization>().SetId("small_cannon_reward_title", title);
    title.SetFontSize(72);
    title.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {820, 100});

    TextureStore* textures =
        scene.GetSystem<RenderSystem>() ? &scene.GetSystem<RenderSystem>()->Textures() : nullptr;
    TextureId on = NoTexture, off = NoTexture;
    if (textures)
    {
        // Must come before the lookup by name, and the silhouette in turn is made from the texture
        // found.
        BonusLook::Register(*textures);
        on = textures->FindByName(BonusLook::CannonName);
        off = textures->SilhouetteOf(on);
    }
    SmallCannonsRewardView::Parts parts;
    // Four slots and three gaps: 4 x 170 + 3 x 30 = 770, which leaves 65 units at each side of the
    // 900-wide panel.
    const float rowWidth = Slots * slotSize + (Slots - 1) * slotGap;
    for (int i = 0; i < Slots; ++i)
    {
        RectTransform& slot = ui.Element(rect, "Slot");
        // The slot's pivot is its lower left corner, so the left edges fall at -385, -185, 15 and
        // 215, and the last slot ends at 385.
        slot.Place({0.5f, 0}, {0.5f, 0}, {0, 0}, {-rowWidth / 2 + i * (slotSize + slotGap), 50},
                   {slotSize, slotSize});
        UiImage& back = slot.GetGameObject().AddComponent<UiImage>();
        back.SetColor(Color::Hex(0x3B4470));
        back.SetCornerRadius(24);
        RectTransform& pictureRect = ui.Element(slot, "Cannon");
        pictureRect.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, -30});
        UiImage& picture = pictureRect.GetGameObject().AddComponent<UiImage>();
        picture.SetColor(Color::White());
        RectTransform& starsRect = ui.Element(slot, "Stars");
        auto& stars = starsRect.GetGameObject().AddComponent<UiParticles>();
        // Keeps the effect from playing as soon as the slot becomes active; the view has it to
        // start later.
        stars.playOnAwake = false;
        auto& view = slot.GetGameObject().AddComponent<SmallCannonRewardView>();
        // A slot not yet earned shows the cannon's silhouette.
        view.SetParts(picture, on, off, &stars);
        parts.slots.push_back(&view);
    }
    // Sits on the canvas root, which stays active while the panel it moves is switched off.
    auto& slide = root.GetGameObject().AddComponent<PanelSlide>();
    slide.Setup(rect, shown, 1300, 0.45f);
    // Off-screen from the start: the first reward slides it in.
    rect.SetAnchoredPosition({shown.x - 1300, shown.y});
    rect.GetGameObject().SetActive(false);
    parts.panel = &slide;
    parts.showSeconds = 0.5f;
    parts.hideSeconds = 0.5f;
    parts.delayBeforeHide = 1.2f;
    if (const AudioSystem* audio = scene.GetSystem<AudioSystem>())
    {
        parts.showClips = {audio->Clips().Find("bonus")};
        parts.congratulationClip = audio->Clips().Find("win");
    }
    SmallCannonsRewardView& view = root.GetGameObject().AddComponent<SmallCannonsRewardView>();
    view.SetParts(std::move(parts));
    return view;
}

} // namespace Veltmoor::Screens
