/*
 * Runs the strike from two timers that Tick advances only while the strike is active and the level
 * is in play. The bonus event sets the active flag, and Deactivate clears it when the duration
 * runs out or the level ends. Launch takes missiles from the pool and lists them with their hide
 * connection; hiding leads to RemoveShell, which gives them back.
 */
#include "game/bonuses/MissileStrike.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/Pool.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/MissileStrikeBonusEvent.h"
#include "game/level/Level.h"
#include "game/player/MissileShell.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Veltmoor
{

MissileStrike::MissileStrike(const MissileStrikeSettings& settings, Level& level, Pool& shellPool,
                             Platform::Factory<MissileShell>& shellFactory,
                             const GameCameraData& gameCameraData, RandomSource& random,
                             Platform::Scene& scene)
    : settings(settings), level(level), shellPool(shellPool), shellFactory(shellFactory),
      gameCameraData(gameCameraData), random(random), scene(scene)
{
    shells.reserve(16);
    if (EventsBus* bus = EventsBus::Instance()) bonus = bus->Subscribe<&MissileStrike::Activate>(this);
    ended = level.OnLevelEnded().Connect<&MissileStrike::Deactivate>(this);
}

void MissileStrike::Tick()
{
    // Walked from the end: a missile that leaves the screen is taken out of the list as it hides.
    for (std::size_t i = shells.size(); i-- > 0;)
    {
        MissileShell* shell = shells[i].shell.Get();
        if (!shell) continue;
        shell->Move();
        // A missile without a collider counts as a point. With a half screen of 5 and an extent of
        // 0.4, it is hidden once its centre is above 5.4, when its lower edge has passed the top.
        const float halfHeight = shell->BoxCollider() ? shell->BoxCollider()->GetBounds().extents.y : 0.0f;
        if (shell->GetTransform().Position().y > gameCameraData.HalfScreenHeight() + halfHeight)
            shell->Disable();
    }
    // Drops entries whose missile was destroyed without hiding; the loop above only skips them.
    std::erase_if(shells, [](const Entry& e) { return !e.shell; });
    // Comes after the movement, so missiles in flight go on while the strike is off. Outside play
    // both timers stand still.
    if (level.LevelState() != LevelState::Game || !isActive) return;
    const float dt = scene.GetTime().DeltaTime();
    timer += dt;
    shootTimer += dt;
    // Launch first: in the frame both timers run out the strike still gets its last missile.
    if (shootTimer >= settings.shootDuration)
    {
        // Set to zero, not reduced by shootDuration, so a long frame launches one missile at most
        // and its excess time is dropped.
        shootTimer = 0;
        Launch();
    }
    if (timer >= settings.duration) Deactivate();
}

void MissileStrike::Launch()
{
    MissileShell* shell = shellPool.FromPool<MissileShell>();
    if (!shell) shell = &shellFactory.Create();
    // Pooled and new shells both pass through here, so nothing from an earlier flight needs to be
    // kept.
    shell->Initialize(settings.shellSettings, {0, 1, 0}, 1);
    const Platform::Vector2 half =
        shell->BoxCollider() ? shell->BoxCollider()->Size() * 0.5f : Platform::Vector2{};
    const float w = gameCameraData.HalfScreenWidth(), v = gameCameraData.HalfScreenHeight();
    const float x = random.Range(half.x - w, w - half.x);
    // For a collider of 0.6 by 1 and half screens of 3 and 5, x lies between -2.7 and 2.7 and y is
    // -6, one whole missile height below the edge.
    shell->GetTransform().SetPositionAndAngle({x, -2.0f * half.y - v, 0}, 0);
    shells.push_back(
        {Platform::Handle<MissileShell>(*shell), shell->OnHid().Connect<&MissileStrike::RemoveShell>(this)});
    ++launched;
}

// Called through the hide signal. The connection is cut before the shell returns to the pool, so a
// reused shell carries only the one its next Launch makes. A shell that is not in the list is
// still pooled.
void MissileStrike::RemoveShell(Shell& shell)
{
    const auto it = std::find_if(shells.begin(), shells.end(),
                                 [&shell](const Entry& e) { return e.shell.Get() == &shell; });
    if (it != shells.end())
    {
        it->hid.Disconnect();
        shells.erase(it);
    }
    shellPool.ToPool(shell);
}

// Activate only sets the flag, so the timers must be cleared here for the next strike to start
// from zero. A bonus taken during a strike therefore does not lengthen it.
void MissileStrike::Deactivate()
{
    isActive = false;
    timer = 0;
    shootTimer = 0;
}

void MissileStrike::Dispose()
{
    bonus.Disconnect();
    ended.Disconnect();
    for (Entry& e : shells)
        e.hid.Disconnect();
}

} // namespace Veltmoor
