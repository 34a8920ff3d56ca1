/*
 * Runs a boss through its fly-in, its fight and its end: it takes hits, throws zombies from its
 * spawn points, fires shells and clears both away when it dies or is reset. Stacks and shells are
 * listed together with the connection that reports their end, so a finished one leaves its list
 * through KillZombie or RemoveShell. SetParts and Initialize supply what the fight needs; before
 * Initialize, SpawnZombie does nothing. TryDestroy and Reset share the destroyed flag, so
 * whichever comes first shuts out the other.
 */
#include "game/enemies/Boss.h"

#include "game/balance/RemoteLevelSettings.h"
#include "game/enemies/BossSettings.h"
#include "game/enemies/BossShell.h"
#include "game/enemies/PlayableEntitySpawner.h"
#include "game/enemies/Ragdoll.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombiePositionAdjuster.h"
#include "game/enemies/ZombieTypesSettings.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/DropChance.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/GameCameraShakeEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/foundation/events/SmallZombieKilledEvent.h"
#include "game/foundation/events/ZombieKilledEvent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

void Boss::SetParts(std::vector<Platform::Renderer*> renderers, std::vector<BossSpawnPoint> spawnPoints,
                    Platform::Rigidbody* body)
{
    this->renderers = std::move(renderers);
    this->spawnPoints = std::move(spawnPoints);
    this->body = body;
    startEmissions.clear();
    for (const Platform::Renderer* renderer : this->renderers)
    {
        startEmissions.push_back(renderer->material.emission);
        renderer->PrepareEmission(); // hit flashes come in the middle of play
    }
}

void Boss::Awake()
{
    BaseEnemy::Awake();
    mainTransform = &GetTransform();
    // Room for a full screen of stacks and a few volleys, so a fight does not grow them.
    zombieStacks.reserve(16);
    retiredStacks.reserve(16);
    shells.reserve(32);
}

// Keeps the addresses of everything given, so the row, factory, camera data, spawner and random
// source must outlive the boss.
void Boss::Initialize(const RemoteLevelSettings& row, ZombieStack::Factory& zombieStackFactory,
                      const GameCameraData& cameraData, PlayableEntitySpawner& playableEntitySpawner,
                      RandomSource& random)
{
    remoteLevelSettings = &row;
    this->zombieStackFactory = &zombieStackFactory;
    gameCameraData = &cameraData;
    this->playableEntitySpawner = &playableEntitySpawner;
    this->random = &random;
    currentHealth = maxHealth = row.BossHp();
    // SpawnZombie casts the index drawn from this list straight to ZombieSizeType, so the row's
    // entries must stand in the order of that enum's values.
    zombieChances.clear();
    for (const RemoteLevelSettings::ZombieInfo& info : row.ZombiesInfo())
        zombieChances.push_back(info.DropChance());
    // Lets listeners show full health before the first hit.
    InvokeHealthChangedEvent();
}

float Boss::DeltaTime() const
{
    return GetTime().DeltaTime();
}

int Boss::ZombiesCount() const
{
    // Retired stacks are left out: they were emptied or killed off before being moved there.
    int count = 0;
    for (const StackEntry& entry : zombieStacks)
        count += entry.stack->ZombiesCount();
    return count;
}

void Boss::Hit(HitType hitType, int damage)
{
    // Several shells can land in one physics step, and a laser keeps touching: once health is gone the
    // rest must neither take health again nor start a second death.
    if (destroyed || currentHealth <= 0) return;
    // Capped so that listeners hear the health really lost: 30 damage on 12 health reports 12. A
    // one-shot takes whatever is left, even when its damage is smaller.
    if (damage > currentHealth || hitType == HitType::OneShot) damage = currentHealth;
    // A negative amount would add health; as 0 it changes nothing but still raises the events and
    // may flash.
    if (damage < 0) damage = 0;
    currentHealth -= damage;
    InvokeDamageGot(damage);
    if (currentHealth <= 0)
    {
        // The killing hit reports its damage and then the death; OnHealthChanged is not raised for
        // it.
        TryDestroy();
        return;
    }
    InvokeHealthChangedEvent();
    if (isFlickAvailable)
        ChangeColor(GetBossSettings().EffectTime(), GetBossSettings().DelayBetweenEffects());
}

// Replaces the base version instead of calling it, because here the removal must be reported
// before the other steps.
void Boss::TryDestroy()
{
    if (destroyed) return;
    // Set first, so a handler below that hits or destroys the boss again gets an immediate return.
    destroyed = true;
    // Out of the registry before anything else hears of the death: a weapon choosing a target from a
    // death handler must not pick a boss that is going.
    RaiseRemoved();
    Clear(true);
    Burst();
    OnBossDead.Invoke(*this);
    DestroyPath();
    OnDestroyed.Invoke(*this);
    // The object goes only at the end of the frame, so the handlers above still received a live
    // boss.
    GetScene().Destroy(GetGameObject());
}

void Boss::Burst()
{
    const BossSettings& settings = GetBossSettings();
    Platform::Scene& scene = GetScene();
    // Without the template only the visual effect is left out; the shake and the sound still come.
    if (scene.HasTemplate(settings.DeathEffect()))
    {
        scene.Instantiate(settings.DeathEffect())
            .GetTransform()
            .SetPositionAndAngle(GetTransform().Position(), 0);
        // These come on top of the one at the boss itself: 3 spawn points with transforms give 4
        // effects.
        for (const BossSpawnPoint& point : spawnPoints)
            if (point.spawnPoint)
                scene.Instantiate(settings.DeathEffect())
                    .GetTransform()
                    .SetPositionAndAngle(point.spawnPoint->Position(), 0);
    }
    if (EventsBus* bus = EventsBus::Instance())
    {
        // The heaviest landing the camera knows: a boss going down should shake the screen like one.
        bus->Notify(GameCameraShakeEvent(ZombieSizeType::Size4));
        if (settings.DeathClip()) bus->Notify(PlaySoundEvent(settings.DeathClip()));
    }
}

// Takes the boss away without counting it as beaten: OnRemoved is raised, but neither OnBossDead
// nor OnDestroyed, and there is no burst.
void Boss::Reset()
{
    if (destroyed) return;
    destroyed = true;
    RaiseRemoved();
    Clear(false);
    // The path was made for this boss alone; left behind it would pile up with every lost fight.
    DestroyPath();
    GetScene().Destroy(GetGameObject());
}

void Boss::Clear(bool withEffect)
{
    for (StackEntry& entry : zombieStacks)
    {
        // Cut before the killing, so deaths reported from it cannot reach KillZombie, which would
        // announce them and erase from the list being walked.
        entry.killed.Disconnect();
        entry.stack->KillAllEnemies(withEffect);
    }
    for (StackEntry& entry : zombieStacks)
        retiredStacks.push_back(std::move(entry));
    // The moved-from entries are dropped here; the stacks themselves live on in retiredStacks
    // until the next Update.
    zombieStacks.clear();
    for (ShellEntry& entry : shells)
    {
        // Disconnected first, so that a late report from this shell cannot call RemoveShell. The
        // handle is empty when the shell is already gone.
        entry.hid.Disconnect();
        if (BossShell* shell = entry.shell.Get()) GetScene().Destroy(shell->GetGameObject());
    }
    shells.clear();
}

void Boss::Update()
{
    // Frees the stacks retired since the last frame, now that the events that retired them have
    // returned. It stands before the camera check so that it also happens without camera data.
    retiredStacks.clear();
    if (!gameCameraData) return;
    // Far outside the screen: a pushed shell that missed everything would otherwise fly for ever.
    const float w = 2.0f * gameCameraData->HalfScreenWidth();
    // The limits are measured from the world origin: a half height of 5 lets a shell go as far as
    // y = 10 or -10.
    const float h = 2.0f * gameCameraData->HalfScreenHeight();
    // Goes backwards because Disable can lead to RemoveShell, which erases entry i; the entries
    // still to be visited keep their indices.
    for (std::size_t i = shells.size(); i-- > 0;)
        if (BossShell* shell = shells[i].shell.Get())
        {
            const Platform::Vector3 at = shell->GetTransform().Position();
            if (std::abs(at.x) > w || std::abs(at.y) > h) shell->Disable();
        }
}

void Boss::InvokeShowedEvent()
{
    // Set before the event, so its handlers already see the boss as a legal target.
    isAvailable = true;
    OnShowed.Invoke();
}

// Waits out the delay, moves the boss to the target over ShowTime and then calls Showed. Both
// waits count scaled frame time.
Platform::Routine Boss::FlyIn(Platform::Vector3 target)
{
    const BossSettings& settings = GetBossSettings();
    if (EventsBus* bus = EventsBus::Instance(); bus && settings.ShowClip())
        bus->Notify(PlaySoundEvent(settings.ShowClip()));
    for (float waited = 0.0f; waited < settings.DelayBeforeShow();)
    {
        co_await Platform::WaitFrame{};
        waited += DeltaTime();
    }
    // Read after the delay, so the flight starts from wherever the boss stands by then.
    const Platform::Vector3 start = GetTransform().Position();
    for (float t = 0.0f; t < settings.ShowTime();)
    {
        co_await Platform::WaitFrame{};
        t += DeltaTime();
        // Out-quad: the boss arrives fast and settles into place.
        const float k = std::min(1.0f, t / settings.ShowTime());
        // Halfway through the time, k = 0.5 gives 1 - 0.25, so three quarters of the way is
        // already covered.
        GetTransform().SetPosition(Platform::Vector3::Lerp(start, target, 1.0f - (1.0f - k) * (1.0f - k)));
    }
    // Ends exactly on the target, also when ShowTime is 0 and the loop never ran.
    GetTransform().SetPosition(target);
    // The flight set the transform directly, so any earlier planned point is stale; the next
    // MoveToward starts from the transform again.
    movePlanned = false;
    Showed();
}

// Moves at most maxStep and returns the new point. With a body that point is only planned, so the
// transform may lag behind the returned value.
Platform::Vector2 Boss::MoveToward(Platform::Vector2 target, float maxStep)
{
    const Platform::Vector3 at = GetTransform().Position();
    if (!body)
    {
        const Platform::Vector2 next = Platform::Vector2::MoveTowards(at.XY(), target, maxStep);
        GetTransform().SetPosition({next.x, next.y, at.z});
        return next;
    }
    // The body reaches a planned point only at the next physics step, and in slow motion several frames
    // pass between steps: planning from where the last plan left the boss keeps its speed right.
    const Platform::Vector2 from = movePlanned ? plannedPosition : at.XY();
    // With a maxStep of 0.1 and three frames between physics steps the plan advances to 0.1, 0.2
    // and 0.3; starting from the transform each time would plan 0.1 three times over.
    plannedPosition = Platform::Vector2::MoveTowards(from, target, maxStep);
    movePlanned = true;
    body->MovePosition(plannedPosition);
    return plannedPosition;
}

void Boss::SpawnZombie(bool correctPosition)
{
    if (!remoteLevelSettings || !random || !playableEntitySpawner || !zombieStackFactory) return;
    // This draw only tells whether anything can be thrown; the size comes from a second draw
    // below. It precedes the spawn point check, so a boss that throws none needs no spawn points.
    if (DropChance::GetRandom(zombieChances, *random) < 0) return; // all weights 0: the boss throws none
    if (spawnPoints.empty()) throw ConfigurationError(std::string(KindName()) + " has no spawn points");
    const BossSpawnPoint& point = spawnPoints[static_cast<std::size_t>(lastSpawnPointIndex)];
    ++lastSpawnPointIndex;

    const BossSettings& settings = GetBossSettings();
    const int size = DropChance::GetRandom(zombieChances, *random);
    if (size < 0) return;
    const std::vector<std::string>& assets = settings.ZombieAssets();
    if (assets.empty()) throw ConfigurationError(std::string(KindName()) + "Settings: zombieAssets is empty");
    const std::string& asset =
        assets[static_cast<std::size_t>(random->Range(0, static_cast<int>(assets.size())))];
    const ZombieTypesSettings* types = settings.ZombieTypeSettings();
    if (!types) throw ConfigurationError(std::string(KindName()) + "Settings: no zombie types are bound");
    const auto sizeType = static_cast<ZombieSizeType>(size);

    // Stays -1 when the row lists no entry of this size; a listed health of 0 is accepted.
    int health = -1;
    for (const RemoteLevelSettings::ZombieInfo& info : remoteLevelSettings->ZombiesInfo())
        if (info.ZombieSizeType() == sizeType)
        {
            health = info.Health();
            break;
        }
    // The message counts sizes from 1: a drawn index of 2 is reported as size 3.
    if (health < 0)
        throw ConfigurationError("level row " + remoteLevelSettings->Id() +
                                 " has no health for zombie size " + std::to_string(size + 1));

    // On a boss level the spawner never sends a bonus box in a zombie's place.
    auto* zombie = dynamic_cast<Zombie*>(&playableEntitySpawner->SpawnEntity(asset, 0.0f, 0.0f));
    if (!zombie) return;
    zombie->InitializeSettings(types->GetZombieType(sizeType));
    const Platform::Vector3 at = point.spawnPoint ? point.spawnPoint->Position() : GetTransform().Position();
    // The correction works on a zombie already initialized and placed at the spawn point. The
    // plain branch places it first and keeps the point as it is.
    if (correctPosition)
    {
        zombie->Initialize(ZombieState::Ragdoll, health);
        zombie->GetTransform().SetPosition(at);
        if (gameCameraData) ZombiePositionAdjuster::CalculateSpawnPosition(*gameCameraData, *zombie, at);
    }
    else
    {
        zombie->GetTransform().SetPosition(at);
        zombie->Initialize(ZombieState::Ragdoll, health);
    }
    // The direction is not normalized here, so its length scales the push too: (2, 0) with a force
    // of 3 pushes by 6.
    zombie->GetRagdoll().PushBySplit(point.pushDirection * point.pushForce);

    // Each thrown zombie starts a stack of its own, and the entry keeps the connection so that
    // both move between the lists together.
    StackEntry entry{zombieStackFactory->Create(*remoteLevelSettings, *zombie, asset), {}};
    entry.killed = entry.stack->OnZombieKilled().Connect<&Boss::KillZombie>(this);
    zombieStacks.push_back(std::move(entry));
    if (lastSpawnPointIndex >= static_cast<int>(spawnPoints.size())) lastSpawnPointIndex = 0;
}

void Boss::KillZombie(ZombieStack& stack, Zombie& zombie)
{
    // The place of death is that of the ragdoll's centre body, not of the zombie's own object.
    const Platform::Vector3 dead = zombie.GetRagdoll().Center()->GetTransform().Position();
    if (EventsBus* bus = EventsBus::Instance())
    {
        bus->Notify(ZombieKilledEvent(dead));
        if (zombie.SizeType() == ZombieSizeType::Size1) bus->Notify(SmallZombieKilledEvent({dead.x, dead.y}));
    }
    // While zombies remain, the stack stays listed and connected for their deaths.
    if (stack.ZombiesCount() > 0) return;
    const auto it = std::find_if(zombieStacks.begin(), zombieStacks.end(),
                                 [&stack](const StackEntry& e) { return e.stack.get() == &stack; });
    if (it == zombieStacks.end()) return;
    it->killed.Disconnect();
    // Moved rather than freed: this stack is still raising the event that called here, and
    // destroying it now would pull it from under its own call.
    retiredStacks.push_back(std::move(*it));
    zombieStacks.erase(it);
}

BossShell* Boss::FireShell(const Platform::Transform& from)
{
    const BossSettings& settings = GetBossSettings();
    Platform::Scene& scene = GetScene();
    if (!scene.HasTemplate(settings.ShellAsset()))
        throw ConfigurationError("no boss shell template '" + settings.ShellAsset() + "'");
    Platform::GameObject& object = scene.Instantiate(settings.ShellAsset());
    auto* shell = object.GetComponent<BossShell>();
    if (!shell)
    {
        // Removes the useless instance before throwing, so a wrong template leaves nothing behind
        // in the scene.
        scene.Destroy(object);
        throw ConfigurationError("the template '" + settings.ShellAsset() + "' holds no BossShell");
    }
    // The shell takes only the position, with its angle at 0; the rotation of `from` counts solely
    // through its up axis, which sets the flight direction.
    object.GetTransform().SetPositionAndAngle(from.Position(), 0.0f);
    const Platform::Vector2 up = from.Up();
    shell->Initialize(settings.ShellSpeed(), {up.x, up.y, 0.0f}, 1);
    if (EventsBus* bus = EventsBus::Instance(); bus && settings.ShootClip())
        bus->Notify(PlaySoundEvent(settings.ShootClip()));
    // Held by handle, so an entry whose shell was destroyed elsewhere reads as null instead of
    // dangling.
    shells.push_back({Platform::Handle<BossShell>(*shell), shell->OnHid().Connect<&Boss::RemoveShell>(this)});
    return shell;
}

void Boss::RemoveShell(BossShell& shell)
{
    const auto it = std::find_if(shells.begin(), shells.end(),
                                 [&shell](const ShellEntry& e) { return e.shell.Get() == &shell; });
    // A shell no longer listed was dealt with before, so it is not destroyed a second time here.
    if (it == shells.end()) return;
    it->hid.Disconnect();
    shells.erase(it);
    GetScene().Destroy(shell.GetGameObject());
}

void Boss::Flick()
{
    const Platform::Color color = GetBossSettings().EffectColor();
    for (Platform::Renderer* renderer : renderers)
    {
        renderer->material.emission = color;
        // Switched on here because a material may not have emission enabled, and the colour alone
        // would then not show.
        renderer->material.emissionEnabled = true;
    }
}

void Boss::Unflick()
{
    for (Platform::Renderer* renderer : renderers)
        renderer->material.emission = Platform::Color::Black();
}

} // namespace Veltmoor
