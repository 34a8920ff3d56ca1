/*
 * Turns drop rolls into launched coins. The constructor and the level-start event refresh the
 * current gold row together with a flat list of face weights; TryGetGold rolls against the row,
 * and SpawnGold rolls the weights, maps the index back to a face, obtains a coin and launches it.
 * The weights must keep the order of the row's faces, since the rolled index is used in both.
 */
#include "game/economy/GoldSpawner.h"

#include "game/economy/GoldDrop.h"
#include "game/economy/GoldPool.h"
#include "game/economy/GoldSettings.h"
#include "game/economy/Upgrades.h"
#include "game/foundation/DropChance.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/RandomSource.h"
#include "game/level/Level.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

#include <array>

namespace Veltmoor
{

GoldSpawner::GoldSpawner(Upgrades& upgrades, GoldDrop& goldDrop, Level& level, GoldPool& pool,
                         Platform::Factory<Gold>& factory, const GoldSettings& settings,
                         const GameCameraData& camera, RandomSource& random)
    : upgrades(upgrades), goldDrop(goldDrop), pool(pool), factory(factory), settings(settings),
      camera(camera), random(random)
{
    goldDropChances.reserve(GoldTypesInColumnOrder.size());
    spawned.reserve(8);
    started = level.OnLevelStarted().Connect<&GoldSpawner::InitRemoteGoldSettings>(this);
    // Builds the weights at once, without waiting for a level to start; the initial
    // lastGoldDropLevel of -1 lets this first call through.
    InitRemoteGoldSettings();
}

void GoldSpawner::InitRemoteGoldSettings()
{
    const int level = upgrades.GetUpgradeLvl(UpgradeType::GoldDrop);
    if (level == lastGoldDropLevel) return;
    row = goldDrop.CurrentRow();
    // Remembered even when no row was found, so the lookup is not repeated until the upgrade level
    // changes.
    lastGoldDropLevel = level;
    goldDropChances.clear();
    if (!row) return;
    for (const auto& face : row->GoldsSettings())
        goldDropChances.push_back(face.DropPercentChance());
}

bool GoldSpawner::TryGetGold()
{
    if (!row) return false;
    // Two weights summing to 100, with index 0 meaning a drop: a DropChance of 30 gives {30, 70}.
    const std::array<int, 2> chances{row->DropChance(), 100 - row->DropChance()};
    return DropChance::GetRandom(chances, random) == 0;
}

const std::vector<Gold*>& GoldSpawner::SpawnGolds(Platform::Vector3 position, int count, bool isActive)
{
    spawned.clear();
    // Failed spawns are skipped, so the list can be shorter than `count`, and is empty for a count
    // of zero or less.
    for (int i = 0; i < count; ++i)
        if (Gold* coin = SpawnGold(position, isActive)) spawned.push_back(coin);
    return spawned;
}

Gold* GoldSpawner::SpawnGold(Platform::Vector3 position, bool isActive)
{
    const int index = DropChance::GetRandom(goldDropChances, random);
    // A roll without a result, a missing row and an index past the faces all end here, before a
    // coin is taken from the pool.
    if (index < 0 || !row || static_cast<std::size_t>(index) >= row->GoldsSettings().size()) return nullptr;
    const GoldData* data =
        settings.GetGoldData(row->GoldsSettings()[static_cast<std::size_t>(index)].GoldType());
    if (!data) return nullptr;
    Gold* coin = pool.FromPool<Gold>();
    if (!coin) coin = &factory.Create();
    InitializeGold(*coin, *data, position, isActive);
    return coin;
}

void GoldSpawner::InitializeGold(Gold& coin, const GoldData& data, Platform::Vector3 position, bool isActive)
{
    Platform::Transform& transform = coin.GetTransform();
    // A pooled coin may still carry its last pose, so position and rotation are set afresh, on the
    // transform here and on the body below.
    transform.SetPosition(position);
    transform.SetEulerAngles({0, 0, 0});
    coin.GetGameObject().SetActive(true);
    coin.Initialize(data, isActive);
    Platform::Rigidbody* body = coin.Rigidbody();
    if (!body) return;
    body->SetPosition({position.x, position.y});
    body->SetRotation(0);
    body->Freeze();
    // Upright at birth, so the coin's own frame is the world's.
    const float edge = camera.HalfScreenWidth();
    // Coins born off screen are pushed back in, assuming a view centred on x = 0. With an edge of
    // 3, x = 3.4 gets -2.5 sideways and x = -3.4 gets +2.5; x = 3 counts as inside.
    if (position.x > edge)
        body->AddVelocityChange({-HorizontalPush, 0});
    else if (position.x < -edge)
        body->AddVelocityChange({HorizontalPush, 0});
    else
    {
        const float x = random.Range(-HorizontalPush, HorizontalPush);
        const float y = random.Range(MinUpPush, MaxUpPush);
        body->AddVelocityChange({x, y});
    }
}

void GoldSpawner::AddGoldToPool(Gold& coin)
{
    pool.ToPool(coin);
}

} // namespace Veltmoor
