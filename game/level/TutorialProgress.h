#pragma once
// The tutorial's stage, kept in the preference store. It is a service of its own so that what reads the
// stage (the second chance, the state dump) still can after the tutorial's scene object has removed itself.
#include "game/level/TutorialStage.h"
#include "platform/core/Event.h"

#include <tuple>

namespace Veltmoor
{

class TutorialSettings;

namespace Platform
{
class PreferenceStore;
}

class TutorialProgress
{
public:
    using Dependencies = std::tuple<const TutorialSettings&, Platform::PreferenceStore&>;

    /// Reads the stage: none stored (or only white space) is the first level; a name that is no stage is
    /// taken for a damaged store and read as the first level too, so the player is guided rather than
    /// stuck. Both must outlive the service.
    TutorialProgress(const TutorialSettings& settings, Platform::PreferenceStore& preferences);

    TutorialStage CurrentStage() const { return stage; }
    const TutorialSettings& Settings() const { return settings; }
    /// Moves to `stage` and stores it. A store that cannot be written is logged; the stage still holds
    /// for this run.
    void SetStage(TutorialStage stage);

    Platform::Event<TutorialStage>& OnStageChanged() { return onStageChanged; }

private:
    const TutorialSettings& settings;
    Platform::PreferenceStore& preferences;
    TutorialStage stage = TutorialStage::FirstLevel;
    Platform::Event<TutorialStage> onStageChanged;
};

} // namespace Veltmoor
