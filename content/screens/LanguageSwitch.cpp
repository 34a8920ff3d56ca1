#include "content/screens/LanguageSwitch.h"

#include "game/foundation/SystemLanguage.h"
#include "game/services/LocalizationButton.h"
#include "game/services/LocalizationView.h"
#include "game/services/TextLocalization.h"
#include "platform/scene/GameObject.h"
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
// Under the currency pills, clear of the title.
constexpr float cornerWidth = 140, cornerHeight = 88, margin = 30, top = 30 + 96 + 18;
constexpr float windowWidth = 760, windowHeight = 620, rowHeight = 150, rowWidth = 600;

// `label` names the language in itself; `header` is its short form on the corner button.
LocalizationButton& LanguageRow(UiFactory& ui, RectTransform& window, const char* name, const char* label,
                                SystemLanguage language, const char* header, int row)
{
    UiFactory::ButtonParts parts = ui.Button(window, name, label, ButtonKind::Secondary);
    parts.rect->Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -200 - row * (rowHeight + 30)},
                      {rowWidth, rowHeight});
    LocalizationButton& button = parts.rect->GetGameObject().AddComponent<LocalizationButton>();
    button.SetParts(language, header, *parts.button);
    return button;
}
} // namespace

void LanguageSwitch::Build(Scene& scene, RectTransform& section)
{
    UiFactory ui(scene);

    // The corner button rides in `section`, so it leaves with the menu while a level is played.
    RectTransform& slot = ui.Element(section, "Language Slot");
    slot.Stretch();
    UiFactory::ButtonParts open = ui.Button(slot, "Language", "EN", ButtonKind::Secondary);
    open.rect->Place({1, 1}, {1, 1}, {1, 1}, {-margin, -top}, {cornerWidth, cornerHeight});

    // The window, over everything else: a dimmed backdrop that swallows taps, and the panel.
    RectTransform& windowRoot = ui.OverlayCanvas(CanvasName, 30).GetRectTransform();
    RectTransform& window = ui.Element(windowRoot, "Language Window");
    window.Stretch();
    UiImage& dim = ui.Panel(window, "Backdrop");
    dim.GetRectTransform().Stretch();
    dim.SetColor(Color(0, 0, 0, 0.6f));
    ui.TapArea(dim.GetRectTransform(), "Tap Blocker").GetRectTransform().Stretch();

    UiImage& panel = ui.Panel(window, "Panel");
    RectTransform& panelRect = panel.GetRectTransform();
    panelRect.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {windowWidth, windowHeight});

    UiText& title = ui.Label(panelRect, "Title", "language_title", TextRole::Title);
    title.GetRectTransform().Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-60, 110});
    title.SetRaycastTarget(false);
    title.GetGameObject().AddComponent<TextLocalization>().SetId("language_title", title);

    LocalizationButton& english =
        LanguageRow(ui, panelRect, "English", "English", SystemLanguage::English, "EN", 0);
    LocalizationButton& russian =
        LanguageRow(ui, panelRect, "Russian", "Русский", SystemLanguage::Russian, "RU", 1);

    UiFactory::ButtonParts close = ui.Button(panelRect, "Close", "✕", ButtonKind::Primary);
    close.rect->Place({1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {96, 96});

    LocalizationView::Parts parts;
    parts.localizationButtons = {&english, &russian};
    parts.localizationWindow = &window.GetGameObject();
    parts.header = open.label;
    parts.openLocalization = open.button;
    parts.closeLocalization = close.button;
    // The view sits on the always-active holder, so it runs while its window is hidden.
    slot.GetGameObject().AddComponent<LocalizationView>().SetParts(std::move(parts));
}

} // namespace Veltmoor::Screens
