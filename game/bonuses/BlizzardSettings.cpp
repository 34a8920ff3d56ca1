/*
 * Loads the blizzard's settings in two steps: Read fills and checks the values and keeps the clips
 * as names, then Bind turns those names into pointers. Bind must run on the result of Read, and
 * the clip pointers stay null until it does.
 */
#include "game/bonuses/BlizzardSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "platform/audio/ClipLibrary.h"

namespace Veltmoor
{

BlizzardSettings BlizzardSettings::Read(const SettingsReader& reader)
{
    BlizzardSettings s;
    s.snowParticles = reader.GetString("snowParticles");
    s.freezeTime = reader.GetFloat("freezeTime");
    if (s.freezeTime <= 0) reader.Fail("freezeTime", "must be above 0");
    s.percentFromFloor = reader.GetFloat("percentFromFloor");
    if (s.percentFromFloor < 0 || s.percentFromFloor > 100)
        reader.Fail("percentFromFloor", "must be within 0…100");
    s.startBlizzardClipName = reader.GetString("startBlizzardClip");
    s.endBlizzardClipName = reader.GetString("endBlizzardClip");
    return s;
}

void BlizzardSettings::Bind(const Platform::ClipLibrary& clips)
{
    startBlizzardClip = clips.Find(startBlizzardClipName);
    endBlizzardClip = clips.Find(endBlizzardClipName);
    // Both lookups come first; when both fail, the message names the start clip.
    if (!startBlizzardClip || !endBlizzardClip)
        throw ConfigurationError("BlizzardSettings: no clip named '" +
                                 (startBlizzardClip ? endBlizzardClipName : startBlizzardClipName) + "'");
}

} // namespace Veltmoor
