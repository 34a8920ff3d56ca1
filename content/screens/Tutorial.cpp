#include "content/screens/Tutorial.h"

#include "game/level/flow/Tutorial.h"
#include "game/level/flow/TutorialView.h"
#include "game/presentation/HideBeyondScreen.h"
#include "game/services/TextLocalization.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
// The object under `root` along `names` ("Body/Buy/Button"), active or not (the scene is still being built).
GameObject* Below(Transform& root, std::string_view names)
{
    Transform* at = &root;
    while (!names.empty() && at)
    {
        const std::size_t slash = names.find('/');
        const std::string_view name = names.substr(0, slash);
        Transform* next = nullptr;
        for (Transform* child : at->Children())
            if (child->GetGameObject().Name() == name) next = child;
        at = next;
        names = slash == std::string_view::npos ? std::string_view{} : names.substr(slash + 1);
    }
    return at ? &at->GetGameObject() : nullptr;
}

// A hint card: one line of text on a panel with a soft glow of gold at its rim.
GameObject& Hint(UiFactory& ui, RectTransform& parent, const char* name, const char* textId, float y)
{
    UiImage& card = ui.Panel(parent, name);
    card.GetRectTransform().Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, y}, {900, 140});
    card.SetBorder(4, ui.Style().gold);
    card.SetRaycastTarget(false);
    UiText& text = ui.Label(card.GetRectTransform(), "Text", "", TextRole::Button);
    text.GetRectTransform().Stretch(24);
    text.SetAlignment(Alignment::MiddleCenter);
    text.SetBestFit(true, 26, 44);
    text.SetRaycastTarget(false);
    text.GetGameObject().AddComponent<TextLocalization>().SetId(textId, text);
    card.GetGameObject().SetActive(false);
    return card.GetGameObject();
}

// A pointing hand over the buy button: the fingertip on top, an arrow head under it, both in the colours
// of the slide-to-play finger so the player knows the gesture.
GameObject& Finger(UiFactory& ui, RectTransform& button)
{
    RectTransform& finger = ui.Element(button, "Tutorial Finger");
    finger.Place({0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, -30}, {120, 200});
    RectTransform& tip = ui.Element(finger, "Tip");
    tip.Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {60, 130});
    UiImage& skin = tip.GetGameObject().AddComponent<UiImage>();
    skin.SetColor(Color::Hex(0xFFF6D5));
    skin.SetGradientBottom(Color::Hex(0xE8D9A8));
    skin.SetCornerRadius(30);
    skin.SetBorder(4, Color::Hex(0xC9B88A));
    skin.SetShadow(ui.Style().shadow);
    skin.SetRaycastTarget(false);
    UiText& arrow = ui.Label(finger, "Arrow", "▼", TextRole::Title);
    arrow.GetRectTransform().Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {120, 80});
    arrow.SetAlignment(Alignment::MiddleCenter);
    arrow.SetColor(ui.Style().gold);
    arrow.SetRaycastTarget(false);
    finger.GetGameObject().SetActive(false);
    return finger.GetGameObject();
}
} // namespace

void Tutorial::Build(Scene& scene, HideBeyondScreen& upgrades, WinGameView* win, const AudioClip* hint)
{
    UiFactory ui(scene);
    // Above the start area's touch and the next-level touch, under the main screen with its upgrades: the
    // block keeps the level from starting but lets the upgrade be bought.
    RectTransform& blockCanvas = ui.OverlayCanvas("Tutorial Block", 4).GetRectTransform();
    PointerArea& block = ui.TapArea(blockCanvas, "Block");
    block.GetRectTransform().Stretch();
    block.GetGameObject().SetActive(false);

    RectTransform& canvas = ui.OverlayCanvas(CanvasName, 12).GetRectTransform();
    GameObject& firstLevel = Hint(ui, canvas, "Hint", "tutorial_hold_to_shoot", 330);
    GameObject& upgradeHint = Hint(ui, canvas, "Upgrade Hint", "tutorial_buy_upgrade", 760);

    GameObject* buy = Below(upgrades.GetGameObject().GetTransform(), "Body/Buy/Button");
    GameObject* finger = buy ? &Finger(ui, *buy->GetComponent<RectTransform>()) : nullptr;

    ::Veltmoor::Tutorial& tutorial =
        scene.CreateObject("Tutorial Guide").AddComponent<::Veltmoor::Tutorial>();
    tutorial.SetParts(win);
    TutorialView& view = canvas.GetGameObject().AddComponent<TutorialView>();
    view.SetHintSound(hint);
    TutorialView::Parts parts;
    parts.tutorial = &tutorial;
    parts.downSection = &upgrades;
    parts.blockPanel = &block.GetGameObject();
    parts.tutorialFinger = finger;
    parts.tutorialHint = &upgradeHint;
    parts.firstLevelHint = &firstLevel;
    view.SetParts(std::move(parts));
}

} // namespace Veltmoor::Screens
