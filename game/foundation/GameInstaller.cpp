/*
 * Checks the save file names first, so a bad one throws before the frame rate changes.
 */
#include "game/foundation/GameInstaller.h"

#include "game/foundation/SaveFileNames.h"
#include "platform/time/Time.h"

namespace Veltmoor
{

void GameInstaller::Install(Platform::Container&)
{
    SaveFileNames::Check(settings);
    time.SetTargetFrameRate(FrameRate);
}

} // namespace Veltmoor
