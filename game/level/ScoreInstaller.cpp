/*
 * Reads the counter's save settings from its own asset and binds them ahead of the counter that
 * needs them.
 */
#include "game/level/ScoreInstaller.h"

#include "game/level/ScoreCounter.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void ScoreInstaller::Install(Platform::Container& container)
{
    saveLoadSettings =
        SettingsReader::FromFile(folder.FileOf(AssetName)).GetSaveLoadSettings("saveLoadSettings");
    // LevelSettings holds a SaveLoadSettings as well; the limit keeps this one from being injected
    // anywhere but into the counter.
    container.BindInstance(*saveLoadSettings).OnlyFor<ScoreCounter>();
    container.Bind<ScoreCounter>();
}

} // namespace Veltmoor
