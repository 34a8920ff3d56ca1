/*
 * Builds the settings from three named values and rejects a negative duration, while zero passes
 * and the offsets may have either sign.
 */
#include "game/level/flow/PlayWinElementsTweenSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

PlayWinElementsTweenSettings PlayWinElementsTweenSettings::Read(const SettingsReader& reader)
{
    PlayWinElementsTweenSettings s(reader.GetFloat("duration"), reader.GetFloat("offsetUp"),
                                   reader.GetFloat("offsetDown"));
    if (s.duration < 0) reader.Fail("duration", "is negative");
    return s;
}

} // namespace Veltmoor
