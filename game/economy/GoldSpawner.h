#pragma once
// Rolls whether a small zombie's death drops gold and which faces its coins show, and launches the coins:
// taken from the coin pool, or made by the coin factory when the pool has none. The face weights follow
// the gold row of the gold-drop upgrade, rebuilt at a level start only when that upgrade's level changed.
#include "game/economy/Gold.h"
#include "platform/core/Connection.h"
#include "platform/core/Vector3.h"
#include "platform/di/Factory.h"
#include "platform/di/IDisposable.h"

#include <tuple>
#include <vector>

namespace Veltmoor
{

class GameCameraData;
class GoldDrop;
class GoldPool;
class GoldSettings;
class Level;
class RandomSource;
class RemoteGoldSettings;
class Upgrades;

class GoldSpawner final : public Platform::IDisposable
{
public:
    /// Sideways push (units per second) of a coin born beyond a screen edge, and the random push of one
    /// born inside: x in ±HorizontalPush, y in [MinUpPush, MaxUpPush].
    static constexpr float HorizontalPush = 2.5f;
    static constexpr float MinUpPush = 1.2f;
    static constexpr float MaxUpPush = 2.5f;

    using Dependencies = std::tuple<Upgrades&, GoldDrop&, Level&, GoldPool&, Platform::Factory<Gold>&,
                                    const GoldSettings&, const GameCameraData&, RandomSource&>;

    /// All must outlive the spawner.
    GoldSpawner(Upgrades& upgrades, GoldDrop& goldDrop, Level& level, GoldPool& pool,
                Platform::Factory<Gold>& factory, const GoldSettings& settings, const GameCameraData& camera,
                RandomSource& random);
    GoldSpawner(const GoldSpawner&) = delete;
    GoldSpawner& operator=(const GoldSpawner&) = delete;

    void InitRemoteGoldSettings();
    /// The drop roll of one kill, with the row's DropChance in percent.
    bool TryGetGold();
    /// `count` coins at `position`, each with its own face roll; the list stays valid until the next call.
    const std::vector<Gold*>& SpawnGolds(Platform::Vector3 position, int count, bool isActive);
    /// One coin, or nullptr when the row has no face to roll.
    Gold* SpawnGold(Platform::Vector3 position, bool isActive);
    void InitializeGold(Gold& coin, const GoldData& data, Platform::Vector3 position, bool isActive);
    void AddGoldToPool(Gold& coin);

    const std::vector<int>& GoldDropChances() const { return goldDropChances; }

    void Dispose() override { started.Disconnect(); }

private:
    Upgrades& upgrades;
    GoldDrop& goldDrop;
    GoldPool& pool;
    Platform::Factory<Gold>& factory;
    const GoldSettings& settings;
    const GameCameraData& camera;
    RandomSource& random;
    const RemoteGoldSettings* row = nullptr;
    int lastGoldDropLevel = -1;
    std::vector<int> goldDropChances;
    std::vector<Gold*> spawned;
    Platform::Connection started;
};

} // namespace Veltmoor
