#pragma once
// A boss: a large enemy that flies in from above in place of the wave, travels its own path, throws
// zombies (already falling ragdolls that split as any other) and fires shells at the turret. Its health
// is the level row's BossHp. The boss controller initialises it, shows it, then drives Move, Shoot and
// CountToSpawn every frame of the fight. The kinds differ in how they move, spawn and shoot.
//
// Its body is kinematic and moved by velocity, so a solid boss shoves the ragdolls in its way instead of
// teleporting through them; shells reach it (solid or trigger) through the trigger pass.
#include "game/enemies/BaseEnemy.h"
#include "game/enemies/BossSpawnPoint.h"
#include "game/enemies/ZombieStack.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/di/PlainFactory.h"

#include <memory>
#include <vector>

namespace Veltmoor
{

class BossSettings;
class BossShell;
class GameCameraData;
class PlayableEntitySpawner;
class RandomSource;
class RemoteLevelSettings;

namespace Platform
{
class Renderer;
class Rigidbody;
} // namespace Platform

class Boss : public BaseEnemy
{
public:
    /// Editor references, given by the template: the renderers that flash on hits, where zombies are
    /// thrown from, and the kinematic body on this object (null in tests that move it by transform).
    void SetParts(std::vector<Platform::Renderer*> renderers, std::vector<BossSpawnPoint> spawnPoints,
                  Platform::Rigidbody* body);

    ::Veltmoor::HitableType HitableType() const override { return HitableType::Boss; }
    /// The kind's name, as the state dump writes it.
    virtual const char* KindName() const = 0;
    /// The kind's settings; a configuration error before they are injected.
    virtual const BossSettings& GetBossSettings() const = 0;

    /// Takes its health from the row's BossHp and its zombie weights from the row's sizes. Everything
    /// given must outlive the boss.
    virtual void Initialize(const RemoteLevelSettings& row, ZombieStack::Factory& zombieStackFactory,
                            const GameCameraData& cameraData, PlayableEntitySpawner& playableEntitySpawner,
                            RandomSource& random);
    /// The fly-in; OnShowed when it ends, and from then on the boss is a target.
    virtual void ShowBoss() = 0;
    virtual void Move() = 0;
    virtual void CountToSpawn() = 0;
    virtual void Shoot() = 0;

    /// The common health rule, then a flash unless one runs or cools down. Hits once health is gone, or
    /// after a reset, take nothing.
    void Hit(HitType hitType, int damage) override;
    /// Death, once: leaves the enemy registry, its zombies explode, its shells vanish and it bursts, then
    /// OnBossDead, its path goes, OnDestroyed, and the object is destroyed at the end of the frame.
    void TryDestroy() override;
    /// A level reset: zombies and shells removed without effect, path and boss destroyed, no OnBossDead.
    void Reset();

    int StacksCount() const { return static_cast<int>(zombieStacks.size()); }
    int ShellsCount() const { return static_cast<int>(shells.size()); }
    /// Shell `index` (0 ≤ index < ShellsCount) in flight, or null if it is already gone.
    const BossShell* ShellAt(int index) const { return shells[static_cast<std::size_t>(index)].shell.Get(); }
    /// Living zombies of all its stacks.
    int ZombiesCount() const;

    Platform::Event<> OnShowed;
    Platform::Event<Boss&> OnBossDead;

    void Awake() override;
    /// Drops stacks emptied last frame and hides shells that left the screen far behind.
    void Update() override;

protected:
    Boss() = default;

    void InvokeShowedEvent();
    /// The zombie of one spawn: drawn from the row's weights (none when they are all 0) and thrown from
    /// the next spawn point. `correctPosition` pulls it inside the screen after it is initialised.
    void SpawnZombie(bool correctPosition);
    /// One shell from `from`, along its up direction; the new shell, or null without a template.
    BossShell* FireShell(const Platform::Transform& from);
    /// Moves toward `target` by at most `maxStep` (by the body when there is one) and returns where the
    /// boss is after the move.
    Platform::Vector2 MoveToward(Platform::Vector2 target, float maxStep);
    /// The fly-in: waits the delay, glides to `target` over the show time, then Showed.
    Platform::Routine FlyIn(Platform::Vector3 target);
    /// The fly-in has ended: the kind's own finish, which raises the showed event.
    virtual void Showed() = 0;
    /// Destroys what the kind made beside itself (its path).
    virtual void DestroyPath() {}
    void Flick() override;
    void Unflick() override;
    float DeltaTime() const;

    const RemoteLevelSettings* remoteLevelSettings = nullptr;
    ZombieStack::Factory* zombieStackFactory = nullptr;
    const GameCameraData* gameCameraData = nullptr;
    PlayableEntitySpawner* playableEntitySpawner = nullptr;
    RandomSource* random = nullptr;
    std::vector<BossSpawnPoint> spawnPoints;
    std::vector<int> zombieChances;
    float spawnTimer = 0.0f;
    float shootTimer = 0.0f;
    int lastSpawnPointIndex = 0;

    struct ShellEntry
    {
        Platform::Handle<BossShell> shell;
        Platform::Connection hid;
    };
    std::vector<ShellEntry> shells;

private:
    struct StackEntry
    {
        std::unique_ptr<ZombieStack> stack;
        Platform::Connection killed;
    };

    void Clear(bool withEffect);
    /// The death's bursts, camera shake and sound.
    void Burst();
    void KillZombie(ZombieStack& stack, Zombie& zombie);
    void RemoveShell(BossShell& shell);

    std::vector<Platform::Renderer*> renderers;
    std::vector<Platform::Color> startEmissions;
    Platform::Rigidbody* body = nullptr;
    Platform::Vector2 plannedPosition;
    bool movePlanned = false;
    std::vector<StackEntry> zombieStacks;
    // A stack that just lost its last member is still raising that kill; it goes at the next frame.
    std::vector<StackEntry> retiredStacks;
};

} // namespace Veltmoor
