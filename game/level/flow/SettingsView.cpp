/*
 * Opens and closes a column of settings buttons below their starting places. Start must run first:
 * it measures the buttons, stores a closed and an open height for each in startY and openY, and
 * hides them. The button toggles between Open and Close, and both hand the movement to Run. While
 * the popup is open, the start of a level closes it too.
 */
#include "game/level/flow/SettingsView.h"

#include "game/level/Level.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

#include <cmath>

namespace Veltmoor
{

void SettingsView::SetParts(Parts parts)
{
    this->parts = std::move(parts);
    clicked.Disconnect();
    if (this->parts.openCloseButton)
        clicked =
            this->parts.openCloseButton->OnClick().Connect<&SettingsView::ChangeSettingsPopupView>(this);
}

void SettingsView::Start()
{
    // Each switch opens its own height plus the spacing below the one above it.
    startY.clear();
    openY.clear();
    float position = parts.defaultButtonsOffset;
    for (Platform::RectTransform* button : parts.settingsButtons)
    {
        const float height = button->SizeDelta().y;
        startY.push_back(button->AnchoredPosition().y);
        // With an offset of 20 and three buttons 100 high, down is -120, -240 and -360: position
        // starts at 20, then becomes |-120 - 20| = 140 and |-240 - 20| = 260. The result is added
        // to each button's own starting height.
        const float down = -height - position;
        openY.push_back(startY.back() + down);
        position = std::abs(down - parts.defaultButtonsOffset);
        button->GetGameObject().SetActive(false);
    }
}

void SettingsView::OnDestroy()
{
    clicked.Disconnect();
    started.Disconnect();
}

void SettingsView::ChangeSettingsPopupView()
{
    isOpen ? Close() : Open();
}

void SettingsView::Open()
{
    // The check keeps a repeated Open from connecting Close twice.
    if (level && !started.Connected()) started = level->OnLevelStarted().Connect<&SettingsView::Close>(this);
    for (Platform::RectTransform* button : parts.settingsButtons)
        button->GetGameObject().SetActive(true);
    isOpen = true;
    Run(true);
}

void SettingsView::Close()
{
    started.Disconnect();
    isOpen = false;
    Run(false);
}

void SettingsView::Run(bool opening)
{
    // A closing sequence left running would hide the buttons at its end, even if the popup had
    // been opened again.
    if (settingsSequence.IsActive()) settingsSequence.Kill();
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // Before Start has run openY is empty, so nothing is moved and no index goes out of range.
    const std::size_t n = std::min(parts.settingsButtons.size(), openY.size());
    auto place = [&](std::size_t i, float y)
    {
        Platform::RectTransform& b = *parts.settingsButtons[i];
        b.SetAnchoredPosition({b.AnchoredPosition().x, y});
    };
    if (!tweens)
    {
        for (std::size_t i = 0; i < n; ++i)
        {
            place(i, opening ? openY[i] : startY[i]);
            if (!opening) parts.settingsButtons[i]->GetGameObject().SetActive(false);
        }
        return;
    }
    settingsSequence = tweens->Sequence();
    for (std::size_t i = 0; i < n; ++i)
    {
        Platform::RectTransform& b = *parts.settingsButtons[i];
        // Both directions pass through a point beyond the open place. With openY -120 and a spring
        // of 10, opening goes to -130 in 0.2 seconds and settles at -120 in 0.05; closing dips to
        // -130 in 0.05 and returns to startY in 0.2.
        const float over = openY[i] - parts.springValue;
        auto first = Platform::UiTweens::AnchorPosY(*tweens, b, over, opening ? 0.2f : 0.05f);
        // The first button appends a new step and the others join it, so the whole column moves
        // together.
        i == 0 ? settingsSequence.Append(first) : settingsSequence.Join(first);
    }
    for (std::size_t i = 0; i < n; ++i)
    {
        Platform::RectTransform& b = *parts.settingsButtons[i];
        auto second = Platform::UiTweens::AnchorPosY(*tweens, b, opening ? openY[i] : startY[i],
                                                     opening ? 0.05f : 0.2f);
        i == 0 ? settingsSequence.Append(second) : settingsSequence.Join(second);
    }
    // Hiding waits for the end, so the buttons stay visible while they slide back.
    if (!opening)
        settingsSequence.OnComplete(
            [this]
            {
                for (Platform::RectTransform* button : parts.settingsButtons)
                    button->GetGameObject().SetActive(false);
            });
    // Real time lets the popup move while the game is frozen.
    settingsSequence.SetUpdate(true);
}

} // namespace Veltmoor
