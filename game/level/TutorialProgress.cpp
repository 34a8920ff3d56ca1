/*
 * Holds the tutorial stage in memory and mirrors it by name in the preference store. The
 * constructor turns the stored text back into a stage. SetStage changes memory first, then the
 * store, then tells subscribers, so they hear of the change even when storing failed.
 */
#include "game/level/TutorialProgress.h"

#include "game/foundation/Loader.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "game/level/TutorialSettings.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>

namespace Veltmoor
{

TutorialProgress::TutorialProgress(const TutorialSettings& settings, Platform::PreferenceStore& preferences)
    : settings(settings), preferences(preferences)
{
    const std::string stored = Loader::LoadPreference(preferences, settings.PreferenceKey());
    // An empty string counts as blank too, since all_of holds for an empty range. Taking unsigned
    // char keeps isspace defined for bytes above 127.
    const bool blank =
        std::all_of(stored.begin(), stored.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) return;
    // The match is exact, so "upgrade" in lower case is no stage and FirstLevel stays.
    if (const auto named = TutorialStageNamed(stored))
        stage = *named;
    else
        Platform::Log::Warning("the stored tutorial stage \"", stored,
                               "\" is none: starting the tutorial over");
}

void TutorialProgress::SetStage(TutorialStage next)
{
    stage = next;
    try
    {
        Saver::SavePreference(preferences, settings.PreferenceKey(), NameOf(next));
    }
    catch (const SaveWriteError& e)
    {
        Platform::Log::Error("the tutorial stage was not stored: ", e.what());
    }
    onStageChanged.Invoke(next);
}

} // namespace Veltmoor
