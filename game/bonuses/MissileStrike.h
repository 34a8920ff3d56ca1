#pragma once
// The missile strike: for its duration in play, a missile every shootDuration rises from just below the
// bottom edge at a random x (wholly inside the side edges); missiles in flight keep flying after the
// strike and go back to their pool once above the top edge or on a hit.
#include "game/bonuses/MissileStrikeSettings.h"
#include "platform/core/Connection.h"
#include "platform/di/Factory.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/scene/Handle.h"

#include <tuple>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class GameCameraData;
class Level;
class MissileShell;
class MissileStrikeBonusEvent;
class Pool;
class RandomSource;
class Shell;

class MissileStrike final : public Platform::ITickable, public Platform::IDisposable
{
public:
    using Dependencies =
        std::tuple<const MissileStrikeSettings&, Level&, Pool&, Platform::Factory<MissileShell>&,
                   const GameCameraData&, RandomSource&, Platform::Scene&>;
    /// Everything given must outlive the service.
    MissileStrike(const MissileStrikeSettings& settings, Level& level, Pool& shellPool,
                  Platform::Factory<MissileShell>& shellFactory, const GameCameraData& gameCameraData,
                  RandomSource& random, Platform::Scene& scene);

    bool IsActive() const { return isActive; }
    std::size_t LiveCount() const { return shells.size(); }
    int Launched() const { return launched; }

    void Tick() override;
    void Dispose() override;

private:
    struct Entry
    {
        Platform::Handle<MissileShell> shell;
        Platform::Connection hid;
    };

    void Activate(const MissileStrikeBonusEvent&) { isActive = true; }
    void Deactivate();
    void Launch();
    void RemoveShell(Shell& shell);

    const MissileStrikeSettings& settings;
    Level& level;
    Pool& shellPool;
    Platform::Factory<MissileShell>& shellFactory;
    const GameCameraData& gameCameraData;
    RandomSource& random;
    Platform::Scene& scene;
    std::vector<Entry> shells;
    float timer = 0;
    float shootTimer = 0;
    bool isActive = false;
    int launched = 0;
    Platform::Connection bonus, ended;
};

} // namespace Veltmoor
