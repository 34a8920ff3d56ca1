#pragma once
// Shows the run score, abbreviated, in every score text, and the best score (never below the run
// score) after its localised caption.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <string>
#include <vector>

namespace Veltmoor
{

class Localization;
class LocalizationEvent;
class ScoreCounter;

namespace Platform
{
class UiText;
}

class ScoreCounterView final : public Platform::Component
{
public:
    /// The texts it fills (they must outlive this component; the best-score text may be missing) and the
    /// id of the best score's caption.
    void SetParts(std::vector<Platform::UiText*> scoreText, Platform::UiText* bestScoreText,
                  std::string bestScoreLocalizationId)
    {
        this->scoreText = std::move(scoreText);
        this->bestScoreText = bestScoreText;
        this->bestScoreLocalizationId = std::move(bestScoreLocalizationId);
    }
    /// Injection method; both services must outlive this component.
    void Construct(ScoreCounter& scoreCounter, Localization& localization);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &ScoreCounterView::Construct);
    }

    void Start() override;
    void UpdateScoreCounter(int score);

private:
    void ChangeLanguage(const LocalizationEvent&);

    std::vector<Platform::UiText*> scoreText;
    Platform::UiText* bestScoreText = nullptr;
    std::string bestScoreLocalizationId;
    ScoreCounter* scoreCounter = nullptr;
    Localization* localization = nullptr;
    Platform::Connection changed, localized;
};

} // namespace Veltmoor
