/*
 * Keeps the score texts in step with the run. Score changes, language changes and Start all end in
 * UpdateScoreCounter, which rewrites every text from the score it is handed.
 */
#include "game/level/flow/ScoreCounterView.h"

#include "game/foundation/ConvertNumber.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/LocalizationEvent.h"
#include "game/level/ScoreCounter.h"
#include "game/services/Localization.h"
#include "platform/ui/UiText.h"

#include <algorithm>

namespace Veltmoor
{

void ScoreCounterView::Construct(ScoreCounter& scoreCounter, Localization& localization)
{
    this->scoreCounter = &scoreCounter;
    this->localization = &localization;
    changed = scoreCounter.OnScoreChanged().Connect<&ScoreCounterView::UpdateScoreCounter>(this);
    // The caption follows a language change at once, like every other label.
    if (EventsBus* bus = EventsBus::Instance())
        localized = bus->Subscribe<&ScoreCounterView::ChangeLanguage>(this);
}

void ScoreCounterView::Start()
{
    // Fills the texts once before any change has been signalled.
    if (scoreCounter) UpdateScoreCounter(scoreCounter->Score());
}

void ScoreCounterView::ChangeLanguage(const LocalizationEvent&)
{
    if (scoreCounter) UpdateScoreCounter(scoreCounter->Score());
}

void ScoreCounterView::UpdateScoreCounter(int score)
{
    const std::string shown = ConvertNumber::GetAbreviation(score);
    for (Platform::UiText* text : scoreText)
        text->SetText(shown);
    // The run score is already written here; only the best-score line needs the counter and the
    // caption.
    if (!bestScoreText || !scoreCounter || !localization) return;
    // With a stored best of 500 and a run score of 620 this shows 620, whether or not the counter
    // has raised its best yet.
    bestScoreText->SetText(localization->GetLocalization(bestScoreLocalizationId) + " " +
                           ConvertNumber::GetAbreviation(std::max(scoreCounter->BestScore(), score)));
}

} // namespace Veltmoor
