/*
 * Fills the boss part of the settings after the common enemy part and fails on values the fight
 * cannot run with. The setters write the fields directly, without these checks.
 */
#include "game/enemies/BossSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

void BossSettings::ReadBoss(const SettingsReader& reader)
{
    ReadEnemy(reader);
    showTime = reader.GetFloat("showTime");
    delayBeforeShow = reader.GetFloat("delayBeforeShow");
    shootDelay = reader.GetFloat("shootDelay");
    spawnZombieDelay = reader.GetFloat("spawnZombieDelay");
    // Zero is allowed for both: the boss then comes without a wait or without a glide time.
    // Reading by name again lets the failure name its field.
    for (const char* field : {"showTime", "delayBeforeShow"})
        if (reader.GetFloat(field) < 0.0f) reader.Fail(field, "is negative");
    // A delay of 0 would fire or spawn every frame: the screen would fill at once.
    for (const char* field : {"shootDelay", "spawnZombieDelay"})
        if (reader.GetFloat(field) <= 0.0f) reader.Fail(field, "must be positive");
    // The shell's values sit in a nested object, so their failures are reported through that
    // object's reader.
    const SettingsReader shell = reader.Child("shellSettings");
    shellAsset = shell.GetString("shellAsset");
    if (shellAsset.empty()) shell.Fail("shellAsset", "is empty");
    shellSpeed = shell.GetFloat("moveSpeed");
    if (shellSpeed <= 0.0f) shell.Fail("moveSpeed", "must be positive");
    zombieAssets = SettingsValues::GetNames(reader, "zombieAssets");
    deathEffect = reader.GetString("deathEffect");
    if (deathEffect.empty()) reader.Fail("deathEffect", "is empty");
    // Unlike the death effect, the three clip names may be empty.
    showClipName = reader.GetString("showClip");
    shootClipName = reader.GetString("shootClip");
    deathClipName = reader.GetString("deathClip");
}

void BossSettings::SetTimes(float showTime, float delayBeforeShow, float shootDelay, float spawnZombieDelay)
{
    this->showTime = showTime;
    this->delayBeforeShow = delayBeforeShow;
    this->shootDelay = shootDelay;
    this->spawnZombieDelay = spawnZombieDelay;
}

void BossSettings::SetShell(std::string asset, float speed)
{
    shellAsset = std::move(asset);
    shellSpeed = speed;
}

} // namespace Veltmoor
