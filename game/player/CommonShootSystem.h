#pragma once
// Fires the volleys of every player shooter (the gun, the triple shot, a second turret): takes shells from
// the pool (or makes them), lays each row out around its muzzle, flies them every frame and puts back
// those that left through the top or a side, or hit something.
#include "game/player/PlayerShell.h"
#include "platform/core/Connection.h"
#include "platform/di/Factory.h"
#include "platform/di/ITickable.h"
#include "platform/scene/Handle.h"

#include <tuple>
#include <vector>

namespace Veltmoor
{

class GameCameraData;
class Player;
class Pool;
struct ShootData;

class CommonShootSystem final : public Platform::ITickable
{
public:
    using Dependencies = std::tuple<Player&, const GameCameraData&, Platform::Factory<PlayerShell>&, Pool&>;

    /// All must outlive the service; `shellsPool` is the scene's pool of player shells.
    CommonShootSystem(Player& player, const GameCameraData& gameCameraData,
                      Platform::Factory<PlayerShell>& shellFactory, Pool& shellsPool);
    CommonShootSystem(const CommonShootSystem&) = delete;
    CommonShootSystem& operator=(const CommonShootSystem&) = delete;
    ~CommonShootSystem() override;

    /// Fires `data`'s rows and asks for the volley's sound. Nothing at all (false) while the player's
    /// turret has its laser on.
    bool Shoot(const ShootData& data);
    /// Flies the live shells and recycles those past the top or a side edge by more than their half size.
    void Tick() override;

    std::size_t LiveCount() const { return shells.size(); }
    /// The live shell at `index` (0 oldest), for tests and tools; nullptr once gone.
    PlayerShell* Live(std::size_t index) const
    {
        return index < shells.size() ? shells[index].shell.Get() : nullptr;
    }

private:
    struct LiveShell
    {
        Platform::Handle<PlayerShell> shell;
        Platform::Connection hid;
    };

    PlayerShell& TakeShell();
    void RemoveShell(Shell& shell);
    bool LaserIsOn() const;

    Player& player;
    const GameCameraData& gameCameraData;
    Platform::Factory<PlayerShell>& shellFactory;
    Pool& shellsPool;
    std::vector<LiveShell> shells;
};

} // namespace Veltmoor
