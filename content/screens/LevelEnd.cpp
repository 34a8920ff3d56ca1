/*
 * Builds what follows a level's end: a full-screen touch area for going on after a win, a prompt
 * to continue, and a lose menu with a retry button. One tween animates the play display's own
 * widgets for both outcomes, and the win and lose views share it along with the main menu,
 * upgrades and play elements. The pieces are made first and the views last, because the views take
 * pointers to them. The prompt and the lose menu start inactive.
 */
#include "content/screens/LevelEnd.h"

#include "content/screens/PlayHud.h"
#include "content/screens/ScreenParts.h"
#include "game/level/flow/LoseGameView.h"
#include "game/level/flow/LoseWinTween.h"
#include "game/level/flow/PressToContinueTween.h"
#include "game/level/flow/WinGameView.h"
#include "game/presentation/TouchScreenDetector.h"
#include "game/services/TextLocalization.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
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
constexpr Vector2 topCentre{0.5f, 1};

// Shown when the lose animation ends: the verdict at the top and the button back to the start area.
Button& LoseMenu(UiFactory& ui, RectTransform& canvas, GameObject*& menuObject)
{
    RectTransform& menu = ui.Element(canvas, "Lose Menu");
    menu.Stretch();
    // The menu's object goes out through the reference parameter while the button is the return
    // value, as the caller needs both.
    menuObject = &menu.GetGameObject();
    UiText& title = LocalisedLabel(ui, menu, "Title", "level_lose", TextRole::Title);
    title.GetRectTransform().Place(topCentre, topCentre, {0.5f, 1}, {0, -410}, {960, 150});
    // Best fit is turned off so that the fixed size of 110 set next is the one used.
    title.SetBestFit(false, 110, 110);
    title.SetFontSize(110);
    title.SetColor(Color::Hex(0xFF5A6E));
    title.SetShadow(Color::Hex(0x000000, 0.35f), {0, -6});
    RectTransform& slot = ui.Element(menu, "Try Again");
    // The slot fixes the button's place and size, and the button stretches to fill it. Its top
    // edge is 1160 units below the top of the screen, well under the title, which ends at 410 +
    // 150 = 560.
    slot.Place(topCentre, topCentre, {0.5f, 1}, {0, -1160}, {620, 150});
    UiFactory::ButtonParts button = ui.Button(slot, "Button", "", ButtonKind::Primary);
    button.rect->Stretch();
    button.label->GetGameObject().AddComponent<TextLocalization>().SetId("try_again", *button.label);
    // Switched off only after its children are built; the lose animation and the lose view both
    // hold this object.
    menu.GetGameObject().SetActive(false);
    return *button.button;
}
} // namespace

LevelEnd::Views LevelEnd::Build(Scene& scene, const MainScreen::Widgets& widgets,
                                PlayWinElementsTween& playElements, LevelBlackscreenView& blackScreen,
                                ISmallCannonsReward* smallCannons)
{
    UiFactory ui(scene);
    const PlayHud::Widgets& hud = widgets.hud;

    // The next-level touch lies under the main screen's panels, so buying an upgrade is not a touch.
    RectTransform& touchCanvas = ui.OverlayCanvas(TouchCanvasName, 3).GetRectTransform();
    // The area covers the whole canvas, so a touch anywhere not taken by a canvas above reaches
    // the detector.
    PointerArea& area = ui.TapArea(touchCanvas, "Touch");
    area.GetRectTransform().Stretch();
    TouchScreenDetector& nextLevel = area.GetGameObject().AddComponent<TouchScreenDetector>();

    RectTransform& canvas = ui.OverlayCanvas(CanvasName, 8).GetRectTransform();
    UiText& prompt = LocalisedLabel(ui, canvas, "Tap To Continue", "tap_to_continue", TextRole::Body);
    prompt.GetRectTransform().Place(topCentre, topCentre, {0.5f, 1}, {0, -1025}, {900, 50});
    prompt.SetShadow(Color::Hex(0x000000, 0.4f), {0, -3});
    PressToContinueTween& pressToContinue = canvas.GetGameObject().AddComponent<PressToContinueTween>();
    // The two colours run from fully clear white to opaque pale yellow, so the prompt changes in
    // both opacity and tint.
    pressToContinue.SetParts(prompt, Color::Hex(0xFFFFFF, 0.0f), Color::Hex(0xFFF2A8), 0.6f);
    prompt.GetGameObject().SetActive(false);

    GameObject* loseMenu = nullptr;
    // This call fills in the menu pointer, so it must come before the parts below that copy it.
    Button& tryAgain = LoseMenu(ui, canvas, loseMenu);

    LoseWinTween& animation = canvas.GetGameObject().AddComponent<LoseWinTween>();
    LoseWinTween::Parts parts;
    // The widgets from here on belong to the play display; the tween works on those same objects,
    // so the end screen has no second progress bar or score to keep in step.
    parts.levelProgressTween = hud.levelProgress;
    parts.levelProgress = hud.levelProgressRect;
    parts.scoreProgress = hud.scoreRect;
    parts.progressLoseBackground = hud.progressLoseBackground;
    parts.scoreLoseBackground = hud.scoreLoseBackground;
    parts.winBackground = hud.winBackground;
    parts.progressBar = hud.progressBar;
    parts.progressPercent = hud.progressPercent;
    parts.score = hud.score;
    parts.bestScore = hud.bestScore;
    // The bar grows more in height than in width: 25 percent against 8.
    parts.progressBarScale = {1.08f, 1.25f, 1};
    parts.progressBarScalingDuration = 0.25f;
    parts.startSize = 76;
    parts.maxSize = 96;
    // Both heights come from the play display's constants, so moving the score there carries over
    // to this animation.
    parts.scoreHeight = PlayHud::ScoreHeight;
    parts.scoreLoseHeight = PlayHud::ScoreLoseHeight;
    parts.levelCompleted = hud.levelCompleted;
    parts.levelCompletedCanvasGroup = hud.levelCompletedCanvasGroup;
    parts.pressToContinueTween = &pressToContinue;
    parts.openMenuButton = loseMenu;
    animation.SetParts(parts);

    // The clip stays null when the scene has no audio system, and the win view is still built.
    const AudioClip* winClip = nullptr;
    if (const auto* audio = scene.GetSystem<AudioSystem>()) winClip = audio->Clips().Find("win");
    WinGameView& win = canvas.GetGameObject().AddComponent<WinGameView>();
    // The prompt's tween goes to this view as well as to the shared animation, so a change to how
    // it starts or stops has to suit both. The touch detector goes to this view alone; a loss is
    // left through the retry button instead.
    win.SetParts({.smallCannonsRewardView = smallCannons,
                  .mainMenuTween = widgets.mainMenu,
                  .upgradeSection = widgets.upgrades,
                  .loseWinTween = &animation,
                  .nextLevelButton = &nextLevel,
                  .pressToContinueTween = &pressToContinue,
                  .playWinElementsTween = &playElements,
                  .levelProgressTween = hud.levelProgress,
                  .scoreCounterTween = hud.scoreCounter,
                  .winClip = winClip});

    // Unlike the win view, this one gets the black screen and the gold view, which holds the
    // lost-level offer. Its end menu is the same object the animation received as its menu button.
    LoseGameView& lose = canvas.GetGameObject().AddComponent<LoseGameView>();
    lose.SetParts({.levelBlackscreenView = &blackScreen,
                   .mainMenuTween = widgets.mainMenu,
                   .upgradesSection = widgets.upgrades,
                   .playWinElementsTween = &playElements,
                   .loseWinTween = &animation,
                   .endGameButton = &tryAgain,
                   .goldHolderView = widgets.gold,
                   .endMenu = loseMenu});
    // Both views are components of the canvas object, so the returned pointers are good only while
    // that object lives.
    return {&win, &lose};
}

} // namespace Veltmoor::Screens
