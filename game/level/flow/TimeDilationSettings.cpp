/*
 * Builds the slow-motion settings from a reader and checks their ranges before returning them.
 */
#include "game/level/flow/TimeDilationSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

TimeDilationSettings TimeDilationSettings::Read(const SettingsReader& reader)
{
    TimeDilationSettings s(reader.GetFloat("minTimeScale"), reader.GetFloat("maxTimeScale"),
                           reader.GetFloat("duration"));
    // Each check negates the accepted range instead of testing for a bad one, so NaN, which fails
    // every comparison, is rejected too.
    if (!(s.minTimeScale >= 0 && s.minTimeScale <= 1)) reader.Fail("minTimeScale", "must lie in 0..1");
    if (!(s.maxTimeScale >= s.minTimeScale && s.maxTimeScale <= 1))
        reader.Fail("maxTimeScale", "must lie between minTimeScale and 1");
    if (!(s.duration > 0)) reader.Fail("duration", "must be greater than 0");
    return s;
}

} // namespace Veltmoor
