/*
 * Keeps the player's flying shells in one list, each entry pairing a handle with the connection to
 * that shell's hid event. Shoot fills the list from the pool or the factory, Tick moves the shells
 * and disables those off the screen, and RemoveShell, connected to the hid event, drops the entry
 * and returns the shell to the pool. Recycling thus has one path, whatever hides the shell.
 */
#include "game/player/CommonShootSystem.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/Pool.h"
#include "game/foundation/events/ShootSoundEvent.h"
#include "game/player/LaserGun.h"
#include "game/player/Player.h"
#include "game/player/ShootData.h"
#include "game/player/ShootSystem.h"
#include "game/player/Turret.h"
#include "game/player/TurretHolder.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

namespace
{
// Ten volleys a second of four shells each crossing the screen in about a second, with room for more
// shooters: kept from the start so a volley never allocates.
constexpr std::size_t reservedShells = 128;
} // namespace

CommonShootSystem::CommonShootSystem(Player& player, const GameCameraData& gameCameraData,
                                     Platform::Factory<PlayerShell>& shellFactory, Pool& shellsPool)
    : player(player), gameCameraData(gameCameraData), shellFactory(shellFactory), shellsPool(shellsPool)
{
    shells.reserve(reservedShells);
}

CommonShootSystem::~CommonShootSystem() = default;

// A missing holder, turret, shoot system or laser gun counts as a laser that is off, so firing is
// allowed.
bool CommonShootSystem::LaserIsOn() const
{
    const TurretHolder* holder = player.TurretHolder();
    const Turret* turret = holder ? holder->CurrentTurret() : nullptr;
    const ShootSystem* system = turret ? turret->GetGameObject().GetComponent<ShootSystem>() : nullptr;
    return system && system->LaserGun() && system->LaserGun()->IsActive();
}

PlayerShell& CommonShootSystem::TakeShell()
{
    if (PlayerShell* pooled = shellsPool.FromPool<PlayerShell>()) return *pooled;
    return shellFactory.Create();
}

bool CommonShootSystem::Shoot(const ShootData& data)
{
    if (LaserIsOn() || !data.ShellSettings) return false;
    const int n = data.ShellsInRow;
    for (Platform::Transform* point : data.SpawnPoints)
    {
        if (!point) continue;
        const Platform::Vector3 at = point->Position();
        const Platform::Vector2 up = point->Up();
        const Platform::Vector3 euler = point->EulerAngles();
        // The indices spread around the muzzle: three shells take -1, 0 and 1, four take -2, -1, 0
        // and 1. For a count of 0 the last index is -1, so the loop does not run.
        const int half = n / 2;
        const int last = n % 2 != 0 ? half : half - 1;
        float w = 0.0f;
        for (int j = -half; j <= last; ++j)
        {
            PlayerShell& shell = TakeShell();
            shell.Initialize(*data.ShellSettings, {up.x, up.y, 0.0f}, data.Firepower);
            // The shell's box is the row's spacing unit; every shell of a kind has the same.
            if (j == -half && shell.BoxCollider()) w = shell.BoxCollider()->Size().x;
            // An even row has no middle shell, so it moves right by half a width. With a width of
            // 1 and no extra offset, four shells stand at -1.5, -0.5, 0.5 and 1.5 from the muzzle.
            const float a = n % 2 != 0 ? 0.0f : w / 2.0f;
            Platform::Transform& transform = shell.GetTransform();
            // The row runs along the x axis even when the muzzle is turned; the muzzle's rotation
            // affects only each shell's heading and angles.
            transform.SetPosition({at.x + a + (w + data.ShellsOffsetX) * static_cast<float>(j), at.y, 0.0f});
            transform.SetEulerAngles(euler);
            shells.push_back({shell.HandleOf<PlayerShell>(),
                              shell.OnHid().Connect<&CommonShootSystem::RemoveShell>(this)});
        }
    }
    // One sound covers the whole volley, not one for each row.
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(ShootSoundEvent(data.ShellSettings->ShootClip()));
    return true;
}

void CommonShootSystem::Tick()
{
    const float top = gameCameraData.HalfScreenHeight();
    const float side = gameCameraData.HalfScreenWidth();
    // Walked backward because entries can vanish on the way: hiding a shell makes RemoveShell
    // erase it, and an erase shifts only the entries behind it, which have been visited already.
    for (std::size_t i = shells.size(); i-- > 0;)
    {
        // A single step may remove several entries, which can leave the index past the end.
        if (i >= shells.size()) continue;
        PlayerShell* shell = shells[i].shell.Get();
        // The shell no longer exists, so there is nothing to pool and only its entry goes.
        if (!shell)
        {
            shells.erase(shells.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        shell->Move();
        const Platform::Vector3 at = shell->GetTransform().Position();
        const Platform::Vector3 scale = shell->GetTransform().LossyScale();
        const Platform::Vector2 size =
            shell->SpriteRenderer() ? shell->SpriteRenderer()->size : Platform::Vector2{};
        // Half the drawn size, made positive so that a mirrored scale still counts outward. With a
        // half screen height of 5 and a half shell of 0.5, the shell goes once its centre is above
        // 5.5. Without a sprite renderer the size is zero and the centre alone decides.
        const float h = std::fabs(size.y * scale.y) / 2.0f;
        const float e = std::fabs(size.x * scale.x) / 2.0f;
        // No test at the bottom: nothing fires downward.
        if (at.y > top + h || at.x > side + e || at.x < -side - e) shell->Disable();
    }
}

void CommonShootSystem::RemoveShell(Shell& shell)
{
    const auto it = std::find_if(shells.begin(), shells.end(),
                                 [&shell](const LiveShell& live) { return live.shell.Get() == &shell; });
    // Erasing keeps the order of the rest, so index 0 stays the oldest shell.
    if (it != shells.end()) shells.erase(it);
    shellsPool.ToPool(shell);
}

} // namespace Veltmoor
