/*
 * Builds the in-level HUD: the level progress with its badges and bar, and the score counter. Each
 * widget sits in a slot and starts at a parked place, from which its tween brings it in. Parts for
 * the win and lose screens are made here as well but start unseen. Build collects pointers to all
 * these parts in Widgets, so the end screens can move and light the same objects.
 */
#include "content/screens/PlayHud.h"

#include "game/level/flow/LevelProgressTween.h"
#include "game/level/flow/LevelProgressView.h"
#include "game/level/flow/ScoreCounterTween.h"
#include "game/level/flow/ScoreCounterView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
// Reference units (1080 × 1920), from the top centre. The currency pills end 126 below the top.
constexpr float progressWidth = 960, progressHeight = 150, progressShownY = -156;
// Shown, the progress widget spans 156 to 306 below the top, so the score counter at 344 leaves 38
// between them. Changing one height or position means checking the other.
constexpr float badge = 120, scoreWidth = 420, scoreShownY = -344;
constexpr Vector2 topCentre{0.5f, 1};

// A card behind a widget, lit only on the lose screen: a dusky red panel, transparent in play. (No rim:
// the lose screen fades the card's own colour, which a border would not follow.)
UiImage& LoseCard(UiFactory& ui, RectTransform& widget, float inset)
{
    RectTransform& rect = ui.Element(widget, "Lose Card");
    // A negative inset grows the card past its widget on each side: 24 makes a card 1008 wide
    // behind the progress widget of 960.
    rect.Stretch(-inset);
    UiImage& card = rect.GetGameObject().AddComponent<UiImage>();
    // The colour is already the final one and only the alpha is zero, so a fade has just the alpha
    // to raise.
    card.SetColor(Color::Hex(0x3A2140, 0.0f));
    card.SetCornerRadius(ui.Style().cornerRadius);
    card.SetRaycastTarget(false);
    return card;
}

// A round level badge at the left (x 0) or right (x 1) end of the progress widget; returns its number.
UiText& Badge(UiFactory& ui, RectTransform& parent, const char* name, float x, Color fill)
{
    RectTransform& rect = ui.Element(parent, name);
    // The same x serves as anchor and pivot, so the badge lies flush with either end and inside
    // the widget without a separate case. The lift of 12 leaves room for the percentage below.
    rect.Place({x, 0.5f}, {x, 0.5f}, {x, 0.5f}, {0, 12}, {badge, badge});
    UiImage& disc = rect.GetGameObject().AddComponent<UiImage>();
    disc.SetShape(ImageShape::Ellipse);
    disc.SetColor(fill);
    disc.SetGradientBottom(fill.Shade(0.78f));
    disc.SetBorder(6, fill.Shade(0.6f));
    disc.SetShadow(ui.Style().shadow);
    disc.SetRaycastTarget(false);
    // The 1 only stands in until the progress view is given a level.
    UiText& number = ui.Label(rect, "Number", "1", TextRole::Button);
    number.GetRectTransform().Stretch(10);
    number.SetAlignment(Alignment::MiddleCenter);
    number.SetBestFit(true, 30, 56);
    number.SetRaycastTarget(false);
    return number;
}

// Fills the progress fields of `out` and leaves the score fields to Build. `levelOnMainScreen`
// belongs to the main menu; it is passed to the view, which thus has the level texts of both
// screens.
void LevelProgress(UiFactory& ui, RectTransform& canvas, UiText* levelOnMainScreen, PlayHud::Widgets& out)
{
    RectTransform& slot = ui.Element(canvas, "Progress Slot");
    slot.Place(topCentre, topCentre, {0.5f, 1}, {0, PlayHud::ProgressSlotY}, {progressWidth, progressHeight});
    RectTransform& root = ui.Element(slot, "Level Progress");
    // Parked inside its slot, so this position counts from the slot's top and not the screen's.
    root.Place(topCentre, topCentre, {0.5f, 1}, {0, PlayHud::ProgressParkedY},
               {progressWidth, progressHeight});
    // First, so it stands behind the widget.
    out.progressLoseBackground = &LoseCard(ui, root, 24);

    UiText& current = Badge(ui, root, "Current Level", 0, ui.Style().primary);
    UiText& next = Badge(ui, root, "Next Level", 1, ui.Style().disabled);

    UiFactory::BarParts bar = ui.ProgressBar(root, "Bar", 0, ui.Style().gold);
    // The badges leave 720 between them and the bar is 744 wide, so it reaches 12 into each badge
    // and no gap shows beside the round edges.
    bar.rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 12}, {progressWidth - 2 * badge + 24, 56});

    UiText& percent = ui.Label(root, "Percent", "0%", TextRole::Small);
    // Covers from 14 below the widget's bottom edge to 30 above it, while the bar ends 59 above
    // it, so the two do not touch.
    percent.GetRectTransform().Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, -14},
                                     {progressWidth - 2 * badge, 44});
    percent.SetAlignment(Alignment::MiddleCenter);
    percent.SetColor(ui.Style().textSecondary);
    percent.SetBestFit(true, 28, 34);
    percent.SetRaycastTarget(false);
    // Only the lose screen shows the percentage.
    percent.SetColor(Color::Hex(0xB8C0E0, 0.0f));
    // Inactive as well as transparent, so showing it takes both steps: turning the object on and
    // raising the alpha.
    percent.GetGameObject().SetActive(false);

    // The win screens light these; they stay out of sight during play.
    RectTransform& completedRect = ui.Element(root, "Level Completed");
    // The pivot is at the top and the anchor at the widget's bottom, so the banner hangs 40 below
    // the widget and travels with it.
    completedRect.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -40}, {progressWidth, 110});
    UiImage& winBackground = completedRect.GetGameObject().AddComponent<UiImage>();
    winBackground.SetColor(Color::Hex(0x20263F, 0.0f));
    winBackground.SetCornerRadius(ui.Style().cornerRadius);
    winBackground.SetRaycastTarget(false);
    UiText& completed = ui.Label(completedRect, "Text", "", TextRole::Button);
    completed.GetRectTransform().Stretch(8);
    completed.SetAlignment(Alignment::MiddleCenter);
    completed.SetColor(ui.Style().gold);
    completed.SetRaycastTarget(false);
    // Fades the banner's background and text together, apart from the background's own alpha,
    // which also starts at zero.
    CanvasGroup& completedGroup = completedRect.GetGameObject().AddComponent<CanvasGroup>();
    completedRect.GetGameObject().SetActive(false);

    // The view gets the texts and the bar's fill and the tween below gets the objects to move, so
    // content and motion stay apart.
    root.GetGameObject().AddComponent<LevelProgressView>().SetParts(
        {}, {{&current}, {&next}, levelOnMainScreen, &completed, &percent, {bar.fill}});
    LevelProgressTween& tween = root.GetGameObject().AddComponent<LevelProgressTween>();
    // Positions are local to the slot, so the slot's own offset is taken off: with a slot at -100
    // the local place would be -56, and the sum is still -156. The hide position is the one the
    // widget was built at.
    tween.SetParts({.showPosition = {0, progressShownY - PlayHud::ProgressSlotY},
                    .showDuration = 0.45f,
                    .hidePosition = {0, PlayHud::ProgressParkedY}},
                   {&root, bar.rect, &completedRect.GetGameObject(), &winBackground, 0.2f});
    out.levelProgress = &tween;
    out.levelProgressRect = &root;
    out.progressBar = &bar.rect->GetGameObject().GetTransform();
    out.progressPercent = &percent;
    out.winBackground = &winBackground;
    out.levelCompleted = &completedRect.GetGameObject();
    out.levelCompletedCanvasGroup = &completedGroup;
}
} // namespace

PlayHud::Widgets PlayHud::Build(Scene& scene, UiText* levelOnMainScreen)
{
    UiFactory ui(scene);
    RectTransform& canvas = ui.OverlayCanvas(CanvasName, 5).GetRectTransform();
    // Zeroed first, so a field that neither part fills is null and not a stray pointer.
    Widgets widgets{};
    LevelProgress(ui, canvas, levelOnMainScreen, widgets);

    RectTransform& slot = ui.Element(canvas, "Score Slot");
    // The slot and the counter have the same size and top-centre pivot, so only y differs between
    // them.
    slot.Place(topCentre, topCentre, {0.5f, 1}, {0, PlayHud::ScoreSlotY}, {scoreWidth, PlayHud::ScoreHeight});
    RectTransform& score = ui.Element(slot, "Score Counter");
    score.Place(topCentre, topCentre, {0.5f, 1}, {0, PlayHud::ScoreParkedY},
                {scoreWidth, PlayHud::ScoreHeight});
    // The first child, so the score and best score made later are drawn over it.
    widgets.scoreLoseBackground = &LoseCard(ui, score, 18);
    UiImage& back = score.GetGameObject().AddComponent<UiImage>();
    back.SetColor(ui.Style().panel);
    back.SetCornerRadius(ui.Style().cornerRadius);
    back.SetBorder(ui.Style().borderWidth, ui.Style().panelBorder);
    back.SetShadow(ui.Style().shadow);
    back.SetRaycastTarget(false);
    UiText& value = ui.Label(score, "Score", "0", TextRole::Title);
    // Stretched across the counter less 24, which leaves 12 at each side. The score takes the
    // upper 96 and the best score hangs from the bottom edge.
    value.GetRectTransform().Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {-24, 90});
    value.SetAlignment(Alignment::MiddleCenter);
    value.SetBestFit(true, 40, 76);
    value.SetRaycastTarget(false);
    UiText& best = ui.Label(score, "Best", "", TextRole::Small);
    best.GetRectTransform().Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-24, 44});
    best.SetAlignment(Alignment::MiddleCenter);
    best.SetRaycastTarget(false);
    // Hidden by its alpha alone: unlike the percentage, the object stays active.
    best.SetColor(Color::Hex(0xFFCC33, 0.0f)); // only the lose screen shows the best score
    score.GetGameObject().AddComponent<ScoreCounterView>().SetParts({&value}, &best, "score_best");
    ScoreCounterTween& scoreTween = score.GetGameObject().AddComponent<ScoreCounterTween>();
    // As with the progress widget, the slot's offset is taken off to get a local place, so the
    // counter ends 344 below the top wherever the slot is.
    scoreTween.SetParts({.showPosition = {0, scoreShownY - PlayHud::ScoreSlotY}, .showDuration = 0.45f},
                        score, 0.2f);
    widgets.scoreCounter = &scoreTween;
    widgets.scoreRect = &score;
    widgets.score = &value;
    widgets.bestScore = &best;
    return widgets;
}

} // namespace Veltmoor::Screens
