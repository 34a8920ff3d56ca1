#pragma once
// The first boss kind: loops along the points of its path, throws one zombie at a time while inside its
// spawn rectangle, and fires one shell at a time, taking its shoot points in turn. It moves its own shells.
#include "game/enemies/Boss.h"
#include "game/enemies/FirstBossSettings.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace Veltmoor
{

class MovePoints;

namespace Platform
{
class Injector;
}

class FirstBoss : public Boss
{
public:
    /// Editor references, given by the template: the nodes shells leave from, along their up direction.
    void SetShootPoints(std::vector<Platform::Transform*> points) { shootPoints = std::move(points); }

    void OnInject(Platform::Injector& injector) override;
    /// Injection method; the settings must outlive the boss.
    void Construct(const FirstBossSettings& settings) { firstSettings = &settings; }

    const char* KindName() const override { return "FirstBoss"; }
    const BossSettings& GetBossSettings() const override { return First(); }

    /// Also makes its path beside it.
    void Initialize(const RemoteLevelSettings& row, ZombieStack::Factory& zombieStackFactory,
                    const GameCameraData& cameraData, PlayableEntitySpawner& playableEntitySpawner,
                    RandomSource& random) override;
    /// Glides to the path's show point.
    void ShowBoss() override;
    void Move() override;
    void CountToSpawn() override;
    void Shoot() override;

    /// The path made at Initialize; null before it or once destroyed.
    MovePoints* Path() const { return movePoints.Get(); }
    /// Moves its shells, the last first; this runs also during the fly-in.
    void Update() override;

protected:
    const FirstBossSettings& First() const;
    /// Whether the boss stands inside its spawn rectangle.
    bool InSpawnArea() const;
    /// One shell from the shoot point of the turn, then the turn passes to the next point.
    void FireNext();
    void Showed() override;
    void DestroyPath() override;

    const FirstBossSettings* firstSettings = nullptr;
    std::vector<Platform::Transform*> shootPoints;
    Platform::Handle<MovePoints> movePoints;
    Platform::Transform* nextPoint = nullptr;
    int lastSpawnShootIndex = 0;
};

} // namespace Veltmoor
