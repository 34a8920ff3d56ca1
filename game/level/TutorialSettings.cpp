/*
 * Reads the gold and the preference key first and checks them afterwards, so a bad value is
 * reported under its own field; zero gold is accepted.
 */
#include "game/level/TutorialSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

TutorialSettings TutorialSettings::Read(const SettingsReader& reader)
{
    TutorialSettings s(reader.GetInt("defaultGoldCount"), reader.GetString("preferenceKey"));
    if (s.defaultGoldCount < 0) reader.Fail("defaultGoldCount", "must not be negative");
    if (s.preferenceKey.empty()) reader.Fail("preferenceKey", "must not be empty");
    return s;
}

} // namespace Veltmoor
