/*
 * Turns shake events into position tweens on a fixed list of transforms. Construct stores the
 * settings and subscribes to the bus; each event then selects the shake for its zombie size and
 * applies it to the targets in turn. A target's resting position is captured at its first shake,
 * not when the list is set, and is restored both before a new shake and when one completes.
 */
#include "game/presentation/EnvironmentShaker.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/GameCameraShakeEvent.h"
#include "game/presentation/EnvironmentShakerSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Veltmoor
{

void EnvironmentShaker::SetTargets(std::vector<Target> list)
{
    // Entries without a transform are left out, so Shake and Restore can dereference the target
    // unchecked.
    targets.clear();
    for (const Target& t : list)
        if (t.target) targets.push_back({t, {0, 0}, false});
}

void EnvironmentShaker::Construct(const EnvironmentShakerSettings& shakerSettings)
{
    settings = &shakerSettings;
    if (EventsBus* bus = EventsBus::Instance()) shakes = bus->Subscribe<&EnvironmentShaker::Shake>(this);
}

void EnvironmentShaker::Restore(Shaken& shaken) const
{
    Platform::Transform& t = *shaken.target.target;
    Platform::Vector3 at = t.LocalPosition();
    // Each axis is restored on its own: with shakeX on and shakeY off, a target first seen at (2,
    // 5) and now at (2.3, 5.4) goes to (2, 5.4).
    if (shaken.target.shakeX) at.x = shaken.startShakePosition.x;
    if (shaken.target.shakeY) at.y = shaken.startShakePosition.y;
    t.SetLocalPosition(at);
}

void EnvironmentShaker::Shake(const GameCameraShakeEvent& event)
{
    if (!settings) return;
    const EnvironmentShakerSettings::ShakeData data = settings->For(event.ZombieSizeType());
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    for (Shaken& shaken : targets)
    {
        Platform::Transform& t = *shaken.target.target;
        if (!shaken.startPositionSaved)
        {
            // Saved once, before the first shake moves the target; a later reading could catch it
            // in the middle of a shake.
            shaken.startShakePosition = {t.LocalPosition().x, t.LocalPosition().y};
            shaken.startPositionSaved = true;
        }
        // Killed before the restore, or the running shake could move the target away again.
        if (tweens) tweens->KillTarget(&t);
        Restore(shaken);
        // A size without a record has zero duration and ends here, with the target back at rest.
        if (!tweens || data.shakeDuration <= 0) continue;
        // By index: the list never changes after SetTargets, and the tween ends after this call.
        const std::size_t index = static_cast<std::size_t>(&shaken - targets.data());
        tweens->ShakePosition(t, data.shakeDuration, data.direction, data.shakeForce, 0, true)
            .SetUpdate(true)
            .OnComplete([this, index] { Restore(targets[index]); });
    }
}

} // namespace Veltmoor
