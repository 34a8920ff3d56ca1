/*
 * Puts the gear button and three switch rows under one stretched slot, then connects them to the
 * views that run them. The rows and the gear share one corner, and creation order decides what
 * lies on top. Each row hands back its toggle, and those toggles go on to the audio and haptic
 * views. The rows themselves go to the view that opens the menu, together with the gear's button.
 */
#include "content/screens/Settings.h"

#include "game/level/flow/SettingsView.h"
#include "game/services/AudioManagerView.h"
#include "game/services/HapticFeedbackView.h"
#include "game/services/TextLocalization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
// Mirrors the language button at the other corner.
constexpr float cornerSize = 88, margin = 30, top = 30 + 96 + 18;
constexpr float rowWidth = 430, rowHeight = 104;

// A row that waits behind the gear button until the menu opens: the setting's name and its switch.
RectTransform& Row(UiFactory& ui, RectTransform& slot, const char* name, const char* textId, Toggle*& toggle)
{
    RectTransform& row = ui.Element(slot, name);
    // The same anchor, pivot and offset as the gear button, so a row rests exactly at the gear's
    // corner until it is moved.
    row.Place({0, 1}, {0, 1}, {0, 1}, {margin, -top}, {rowWidth, rowHeight});
    UiImage& back = row.GetGameObject().AddComponent<UiImage>();
    back.SetColor(ui.Style().panel);
    back.SetCornerRadius(rowHeight / 2);
    back.SetBorder(ui.Style().borderWidth, ui.Style().panelBorder);
    back.SetShadow(ui.Style().shadow);
    UiText& label = ui.Label(row, "Label", "", TextRole::Button);
    // Stretched to the row less 200: 430 - 200 = 230 wide, so it runs from 36 to 266. The switch
    // begins at 430 - 20 - 132 = 278, which leaves 12 between them.
    label.GetRectTransform().Place({0, 0}, {1, 1}, {0, 0.5f}, {36, 0}, {-200, 0});
    label.SetAlignment(Alignment::MiddleLeft);
    label.SetBestFit(true, 24, 40);
    label.SetRaycastTarget(false);
    label.GetGameObject().AddComponent<TextLocalization>().SetId(textId, label);
    UiFactory::ToggleParts sw = ui.Switch(row, "Switch", true);
    sw.rect->Place({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {132, 72});
    toggle = sw.toggle;
    return row;
}

// A gear drawn from a ring of teeth round a hub with a hole.
void Gear(UiFactory& ui, RectTransform& button)
{
    RectTransform& gear = ui.Element(button, "Gear");
    gear.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {52, 52});
    // Each bar passes through the centre and shows at both ends, so four turned by 0, 45, 90 and
    // 135 degrees make eight teeth. At 56 long they stand 8 out of the 40 hub on either side.
    for (int i = 0; i < 4; ++i)
    {
        RectTransform& tooth = ui.Element(gear, "Tooth");
        tooth.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {14, 56});
        tooth.GetTransform().SetLocalEulerAngles({0, 0, 45.0f * static_cast<float>(i)});
        UiImage& image = tooth.GetGameObject().AddComponent<UiImage>();
        image.SetColor(ui.Style().textPrimary);
        image.SetCornerRadius(3);
        image.SetRaycastTarget(false);
    }
    // The large disc must come first: the hole is no cut-out but a smaller disc in the secondary
    // colour painted over it.
    for (const auto& [size, color] :
         {std::pair{40.0f, ui.Style().textPrimary}, std::pair{16.0f, ui.Style().secondary}})
    {
        RectTransform& disc = ui.Element(gear, "Hub");
        disc.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size});
        UiImage& image = disc.GetGameObject().AddComponent<UiImage>();
        image.SetShape(ImageShape::Ellipse);
        image.SetColor(color);
        image.SetRaycastTarget(false);
    }
}
} // namespace

void Settings::Build(Scene& scene, RectTransform& section, AudioManager& audio, Clicks clicks)
{
    UiFactory ui(scene);
    RectTransform& slot = ui.Element(section, "Settings Slot");
    slot.Stretch();
    // Filled in by the Row calls and dereferenced below, so the rows have to exist before the
    // views are given their parts.
    Toggle* music = nullptr;
    Toggle* sounds = nullptr;
    Toggle* vibration = nullptr;
    // Built before the button so they slide out from under it.
    RectTransform& musicRow = Row(ui, slot, "Music", "music", music);
    RectTransform& soundsRow = Row(ui, slot, "Sounds", "sound", sounds);
    RectTransform& vibrationRow = Row(ui, slot, "Vibration", "vibration", vibration);
    UiFactory::ButtonParts open = ui.Button(slot, "Settings", "", ButtonKind::Secondary);
    open.rect->Place({0, 1}, {0, 1}, {0, 1}, {margin, -top}, {cornerSize, cornerSize});
    Gear(ui, *open.rect);

    auto& audioView = slot.GetGameObject().AddComponent<AudioManagerView>();
    audioView.SetParts(audio, *music, *sounds);
    audioView.SetSounds(clicks.on, clicks.off);
    auto& hapticView = vibrationRow.GetGameObject().AddComponent<HapticFeedbackView>();
    hapticView.SetParts(*vibration);
    hapticView.SetSounds(clicks.on, clicks.off);
    slot.GetGameObject().AddComponent<SettingsView>().SetParts(
        {{&musicRow, &soundsRow, &vibrationRow}, open.button, 16, 24});
}

} // namespace Veltmoor::Screens
