#pragma once
// Shows the level numbers (the one played and the next), the bar of the wave (or the boss's health)
// beaten so far with its percentage, and the level number on the main screen, in the current language.
#include "game/level/flow/LevelProgressSettings.h"
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <string>
#include <string_view>
#include <vector>

namespace Veltmoor
{

class Level;
class LevelProgressEvent;
class Localization;
class LocalizationEvent;

namespace Platform
{
class UiImage;
class UiText;
} // namespace Platform

class LevelProgressView final : public Platform::Component
{
public:
    /// What it fills; every text and bar must outlive this component. Any may be missing.
    struct Parts
    {
        std::vector<Platform::UiText*> currentLevel;
        std::vector<Platform::UiText*> nextLevel;
        Platform::UiText* currentLevelOnMainScreen = nullptr;
        Platform::UiText* completedLevel = nullptr;
        Platform::UiText* progressPercent = nullptr;
        std::vector<Platform::UiImage*> progressBars;
    };
    void SetParts(LevelProgressSettings settings, Parts parts)
    {
        this->settings = std::move(settings);
        this->parts = std::move(parts);
    }
    /// Injection method; both services must outlive this component.
    void Construct(Level& level, Localization& localization);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &LevelProgressView::Construct);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// Empty bars and 0 %, the played and the next level's numbers.
    void Reset();
    /// Fills the bars to `progress` (0 to 1) and shows it as a whole percentage, rounded down.
    void UpdateProgress(const LevelProgressEvent& event);
    void UpdateCurrentLevelOnMainScreen();

    /// `id`'s text with the template mark replaced by `value`.
    static std::string Fill(const Localization& localization, std::string_view id, std::string_view value);

private:
    void UpdateLocalizationText(const LocalizationEvent&) { UpdateCurrentLevelOnMainScreen(); }
    void Connect();

    LevelProgressSettings settings;
    Parts parts;
    Level* level = nullptr;
    Localization* localization = nullptr;
    Platform::Connection localized, started, reseted, bossPreparing, progressed;
};

} // namespace Veltmoor
