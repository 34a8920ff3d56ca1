/*
 * Drives a boss along a path object while two timers decide when it throws a zombie and when it
 * fires a shell. Construct must supply the settings before Initialize, which makes the path and
 * picks the first point to head for. The path is a separate scene object held through a handle, so
 * it is checked before use, and DestroyPath removes it.
 */
#include "game/enemies/FirstBoss.h"

#include "game/balance/RemoteLevelSettings.h"
#include "game/enemies/BossShell.h"
#include "game/enemies/MovePoints.h"
#include "game/foundation/ConfigurationError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Veltmoor
{

void FirstBoss::OnInject(Platform::Injector& injector)
{
    injector.Call(this, &FirstBoss::Construct);
}

const FirstBossSettings& FirstBoss::First() const
{
    if (!firstSettings) throw ConfigurationError(std::string(KindName()) + " has no settings");
    return *firstSettings;
}

void FirstBoss::Initialize(const RemoteLevelSettings& row, ZombieStack::Factory& zombieStackFactory,
                           const GameCameraData& cameraData, PlayableEntitySpawner& playableEntitySpawner,
                           RandomSource& random)
{
    Boss::Initialize(row, zombieStackFactory, cameraData, playableEntitySpawner, random);
    Platform::Scene& scene = GetScene();
    const std::string& asset = First().MovePointsAsset();
    if (!scene.HasTemplate(asset)) throw ConfigurationError("no boss path template '" + asset + "'");
    Platform::GameObject& path = scene.Instantiate(asset);
    path.GetTransform().SetPosition({0, 0, 0});
    auto* points = path.GetComponentInChildren<MovePoints>(true);
    if (!points)
    {
        // Nothing refers to this copy yet, so without this it would stay in the scene after the
        // throw.
        scene.Destroy(path);
        throw ConfigurationError("the template '" + asset + "' holds no MovePoints");
    }
    movePoints = Platform::Handle<MovePoints>(*points);
    nextPoint = points->GetPoint();
}

void FirstBoss::ShowBoss()
{
    MovePoints* path = movePoints.Get();
    // With the path gone, the fly-in is aimed at the boss's present position.
    const Platform::Vector3 target = path ? path->ShowPoint().Position() : GetTransform().Position();
    StartRoutine(FlyIn(target));
}

void FirstBoss::Showed()
{
    InvokeShowedEvent();
}

void FirstBoss::Update()
{
    Boss::Update();
    for (std::size_t i = shells.size(); i-- > 0;)
        if (BossShell* shell = shells[i].shell.Get()) shell->Move();
}

void FirstBoss::Move()
{
    MovePoints* path = movePoints.Get();
    // nextPoint is a plain pointer to a point of the path, so it is followed only while the handle
    // still finds the path.
    if (!path || !nextPoint) return;
    const Platform::Vector2 target = nextPoint->Position().XY();
    const Platform::Vector2 at = MoveToward(target, First().MoveSpeed() * DeltaTime());
    // Coming within 0.1 units counts as arrival: at a distance of 0.05 the next point is taken in
    // this same frame.
    if (Platform::Vector2::Distance(at, target) < 0.1f) nextPoint = path->GetPoint();
}

bool FirstBoss::InSpawnArea() const
{
    const FirstBossSettings& settings = First();
    const Platform::Vector3 at = GetTransform().Position();
    return at.y >= settings.MinDistanceToDown() && at.y <= settings.MinDistanceToUp() &&
           at.x >= settings.MinDistanceToLeft() && at.x <= settings.MinDistanceToRight();
}

void FirstBoss::CountToSpawn()
{
    // The timer runs wherever the boss is, so it throws at once when it comes back into its rectangle.
    spawnTimer += DeltaTime();
    // A full count blocks the throw but does not reset the timer, so a zombie can follow as soon
    // as a place frees up.
    if (!remoteLevelSettings || StacksCount() >= remoteLevelSettings->MaxOnScreen()) return;
    if (!InSpawnArea() || spawnTimer < First().SpawnZombieDelay()) return;
    spawnTimer = 0.0f;
    SpawnZombie(false);
}

void FirstBoss::Shoot()
{
    shootTimer += DeltaTime();
    if (shootTimer < First().ShootDelay()) return;
    // Time beyond the delay is dropped: with a delay of 1 and a timer of 1.03, counting restarts
    // at 0, and a long frame still fires one shell.
    shootTimer = 0.0f;
    FireNext();
}

void FirstBoss::FireNext()
{
    if (shootPoints.empty()) throw ConfigurationError(std::string(KindName()) + " has no shoot points");
    // SetShootPoints may have put in a shorter list since the last shot, so the index is checked
    // before use as well.
    if (lastSpawnShootIndex >= static_cast<int>(shootPoints.size())) lastSpawnShootIndex = 0;
    FireShell(*shootPoints[static_cast<std::size_t>(lastSpawnShootIndex)]);
    ++lastSpawnShootIndex;
    // With three points the turns run 0, 1, 2, 0.
    if (lastSpawnShootIndex >= static_cast<int>(shootPoints.size())) lastSpawnShootIndex = 0;
}

void FirstBoss::DestroyPath()
{
    if (MovePoints* path = movePoints.Get()) GetScene().Destroy(path->GetGameObject());
    // Both references are cleared along with the path, so Move does nothing afterwards and a
    // second call is harmless.
    movePoints = {};
    nextPoint = nullptr;
}

} // namespace Veltmoor
