/*
 * Reads the arena's tuning from the nested groups of one asset, checking ranges as it goes and
 * failing through the group's own reader. Sounds stay names after Read; Bind turns them into clip
 * pointers, so it must run before the clip lists are used.
 */
#include "game/enemies/ArenaSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

ArenaSettings ArenaSettings::Read(const SettingsReader& reader)
{
    ArenaSettings s;
    const SettingsReader activator = reader.Child("ragdollActivator");
    s.activatorLayer = activator.GetInt("layerMaskIndex");
    if (s.activatorLayer < 0 || s.activatorLayer > 31) activator.Fail("layerMaskIndex", "must lie in 0…31");
    s.pushForce = SettingsValues::GetVector3(activator, "pushForce");
    s.edgeTriggerWidth = activator.GetFloat("width");
    // The negated comparison refuses NaN as well as 0 and negative widths.
    if (!(s.edgeTriggerWidth > 0.0f)) activator.Fail("width", "must be greater than 0");
    const SettingsReader ground = reader.Child("ground");
    s.screenPercentForGround = ground.GetFloat("screenPercentForGround");
    // A fraction despite the name: 0.2 passes, 20 fails.
    if (!(s.screenPercentForGround > 0.0f && s.screenPercentForGround <= 1.0f))
        ground.Fail("screenPercentForGround", "must lie in (0, 1]");
    s.repeatedHitTime = ground.GetFloat("repeatedHitTime");
    if (s.repeatedHitTime < 0.0f) ground.Fail("repeatedHitTime", "is negative");
    s.hitClipNames = SettingsValues::GetNames(ground, "hitClips");
    s.minDistanceToGround = reader.Child("bounceWall").GetFloat("minDistanceToGround");
    s.appearZombieClipNames =
        SettingsValues::GetNames(reader.Child("appearZombieAudio"), "appearZombieClips");
    return s;
}

void ArenaSettings::Bind(const Platform::ClipLibrary& clips)
{
    // Both lists are assigned, not appended to, so binding again replaces the clips.
    hitClips = SettingsValues::FindClips(clips, hitClipNames, "ArenaSettings ground.hitClips");
    appearZombieClips = SettingsValues::FindClips(clips, appearZombieClipNames,
                                                  "ArenaSettings appearZombieAudio.appearZombieClips");
}

} // namespace Veltmoor
