/*
 * Writes the level numbers and the progress into texts and bars. The level's start, reset and
 * boss-preparing events all lead to Reset, which empties the bars, and progress events from the
 * bus then fill them. These four connections last while the component is enabled; the language
 * subscription is made once in Construct.
 */
#include "game/level/flow/LevelProgressView.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/LevelProgressEvent.h"
#include "game/foundation/events/LocalizationEvent.h"
#include "game/level/Level.h"
#include "game/services/Localization.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Veltmoor
{

void LevelProgressView::Construct(Level& level, Localization& localization)
{
    this->level = &level;
    this->localization = &localization;
    // OnDisable leaves this subscription alone, so the main screen's level number follows a change
    // of language even while the widget is disabled.
    if (EventsBus* bus = EventsBus::Instance())
        localized = bus->Subscribe<&LevelProgressView::UpdateLocalizationText>(this);
    if (IsActiveAndEnabled()) Connect();
}

void LevelProgressView::OnEnable()
{
    Connect();
}

void LevelProgressView::OnDisable()
{
    started.Disconnect();
    reseted.Disconnect();
    bossPreparing.Disconnect();
    progressed.Disconnect();
}

void LevelProgressView::Connect()
{
    // The level is null until Construct has run, so an earlier OnEnable connects nothing and
    // Construct catches up. Testing `started` alone is enough, because the connections are made
    // and dropped together.
    if (!level || started.Connected()) return;
    started = level->OnLevelStarted().Connect<&LevelProgressView::Reset>(this);
    reseted = level->OnLevelReseted().Connect<&LevelProgressView::Reset>(this);
    bossPreparing = level->OnBossPreparing().Connect<&LevelProgressView::Reset>(this);
    if (EventsBus* bus = EventsBus::Instance())
        progressed = bus->Subscribe<&LevelProgressView::UpdateProgress>(this);
}

void LevelProgressView::Start()
{
    Reset();
}

std::string LevelProgressView::Fill(const Localization& localization, std::string_view id,
                                    std::string_view value)
{
    std::string text = localization.GetLocalization(id);
    const std::string_view mark = LevelProgressSettings::LevelMark;
    // Only the first mark is replaced, and a text without one comes back unchanged: "Level {0}"
    // with the value "7" gives "Level 7".
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

void LevelProgressView::UpdateCurrentLevelOnMainScreen()
{
    if (!level || !localization || !parts.currentLevelOnMainScreen) return;
    parts.currentLevelOnMainScreen->SetText(
        Fill(*localization, settings.CurrentLevelId(), std::to_string(level->CurrentLevel())));
}

void LevelProgressView::Reset()
{
    // Start may come before the injection; the texts then stay as they are until a later call
    // finds both services.
    if (!level || !localization) return;
    for (Platform::UiImage* bar : parts.progressBars)
        bar->SetFillAmount(0);
    if (parts.progressPercent)
        parts.progressPercent->SetText(Fill(*localization, settings.PercentCompletedId(), "0"));
    // The main screen's number has its own method because a change of language refreshes that text
    // alone.
    UpdateCurrentLevelOnMainScreen();
    const std::string current = std::to_string(level->CurrentLevel());
    const std::string next = std::to_string(level->NextLevel());
    for (Platform::UiText* text : parts.currentLevel)
        text->SetText(current);
    for (Platform::UiText* text : parts.nextLevel)
        text->SetText(next);
    if (parts.completedLevel)
        parts.completedLevel->SetText(Fill(*localization, settings.LevelCompletedId(), current));
}

void LevelProgressView::UpdateProgress(const LevelProgressEvent& event)
{
    if (!localization) return;
    // A stray value outside 0…1 (or not a number) must not overfill the bar or print nonsense.
    const float progress = std::isfinite(event.Progress()) ? std::clamp(event.Progress(), 0.0f, 1.0f) : 0.0f;
    for (Platform::UiImage* bar : parts.progressBars)
        bar->SetFillAmount(progress);
    // The cast cuts off the fraction: 0.999 shows as 99, and 1 as 100.
    const int percent = static_cast<int>(progress * 100.0f);
    if (parts.progressPercent)
        parts.progressPercent->SetText(
            Fill(*localization, settings.PercentCompletedId(), std::to_string(percent)));
}

} // namespace Veltmoor
