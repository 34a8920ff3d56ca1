#pragma once
// What a second chance needs beyond the level and the purse: a time-scale owner with no advertisement
// ever showing, and a tutorial that is over (so deaths are offered the chance).
#include "game/foundation/IAds.h"
#include "game/level/GameTimeScale.h"
#include "game/level/TutorialProgress.h"
#include "game/level/TutorialSettings.h"
#include "platform/device/PreferenceStore.h"

namespace Veltmoor::Testing
{

struct NoAds final : IAds
{
    void LoadRewardAd(const Platform::Object&, RewardAction action, std::string_view) override
    {
        action(false);
    }
    bool IsShowing() const override { return false; }
};

struct SecondChanceNeeds
{
    SecondChanceNeeds(Platform::Scene& scene, const Platform::DataFolder& folder)
        : timeScale(scene, ads), preferences(folder, "test-preferences.json")
    {
        tutorial.SetStage(TutorialStage::Complete);
    }

    NoAds ads;
    GameTimeScale timeScale;
    Platform::PreferenceStore preferences;
    TutorialSettings tutorialSettings{100, "TutorialStage"};
    TutorialProgress tutorial{tutorialSettings, preferences};
};

} // namespace Veltmoor::Testing
