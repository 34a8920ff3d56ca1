/*
 * Reads the upgrade panel's settings field by field, descending into the flare, shaker and audio
 * sections, and stops at the first unusable value.
 */
#include "game/economy/UpgradesViewSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

namespace
{
float Positive(const SettingsReader& reader, const char* field)
{
    const float value = reader.GetFloat(field);
    // The test is negated so that NaN, for which every comparison is false, fails along with 0 and
    // negative numbers.
    if (!(value > 0)) reader.Fail(field, "is " + std::to_string(value) + ", not above 0");
    return value;
}
} // namespace

UpgradesViewSettings UpgradesViewSettings::Read(const SettingsReader& reader)
{
    UpgradesViewSettings settings;
    settings.offsetYTween = reader.GetFloat("offsetYTween");
    settings.durationTween = Positive(reader, "durationTween");
    settings.bulletsPerSecondPrefixId = reader.GetString("bulletsPerSecondPrefixId");
    const SettingsReader flare = reader.Child("flare");
    settings.flareMoveSpeed = Positive(flare, "moveSpeed");
    // Read without the Positive check, so a pause of 0 is accepted, while a speed of 0 is not.
    settings.flareMoveDelay = flare.GetFloat("flareMoveDelay");
    settings.shakeDelay = Positive(reader.Child("shaker"), "shakeDelay");
    const SettingsReader audio = reader.Child("audio");
    for (const SettingsReader& clip : audio.Elements("upgradeClips"))
        settings.upgradeClips.push_back(clip.GetString("clip"));
    // Checked only after the loop, since an empty list simply adds no clips.
    if (settings.upgradeClips.empty()) audio.Fail("upgradeClips", "is empty: name at least one clip");
    settings.timeToResetEffect = Positive(audio, "timeToResetEffect");
    return settings;
}

} // namespace Veltmoor
