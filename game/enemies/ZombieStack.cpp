/*
 * Keeps the living zombies of one stack and drives the chain of deaths and splits. Each member's
 * death event leads to Kill, which drops the member, sends out the effects and sounds, and lets
 * SplitZombie spawn two smaller zombies that join through Add and so come back to Kill in turn. A
 * Size4 therefore yields 1 + 2 + 4 + 8 = 15 kills. The owner hears of a split first and of the
 * kill last. KillAllEnemies cuts the chain by disconnecting a member before destroying it.
 */
#include "game/enemies/ZombieStack.h"

#include "game/balance/RemoteLevelSettings.h"
#include "game/enemies/PlayableEntitySpawner.h"
#include "game/enemies/Ragdoll.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombiePositionAdjuster.h"
#include "game/enemies/ZombieStackSettings.h"
#include "game/enemies/ZombieTypesSettings.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/AchievementEvent.h"
#include "game/foundation/events/EffectKillZombieEvent.h"
#include "game/foundation/events/HapticEvent.h"
#include "game/foundation/events/ZombieSoundEvent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

ZombieStack::ZombieStack(const ZombieStackSettings& settings, PlayableEntitySpawner& playableEntitySpawner,
                         const GameCameraData& cameraData, RandomSource& random,
                         const RemoteLevelSettings& remoteLevelSettings, Zombie& mainZombie,
                         const std::string& zombieAsset)
    : settings(settings), playableEntitySpawner(playableEntitySpawner), cameraData(cameraData),
      random(random), remoteLevelSettings(remoteLevelSettings), zombieAsset(zombieAsset)
{
    // A Size4 stack peaks at 8 members; reserving that keeps later splits from growing the list.
    zombies.reserve(8);
    Add(mainZombie);
}

ZombieStack::~ZombieStack() = default;

// Both connections hold `this`, so the stack must stay at one address while it has members.
void ZombieStack::Add(Zombie& zombie)
{
    Member member{Platform::Handle<Zombie>(zombie), {}, {}};
    member.dead = zombie.OnZombieDead.Connect<&ZombieStack::Kill>(this);
    member.damage = zombie.OnDamageGot.Connect<&ZombieStack::ForwardDamage>(this);
    zombies.push_back(std::move(member));
}

void ZombieStack::Kill(Zombie& zombie)
{
    // Found by address; a zombie that is not in the list is ignored, so one death is not handled
    // twice.
    const auto it = std::find_if(zombies.begin(), zombies.end(),
                                 [&zombie](const Member& m) { return m.zombie.Get() == &zombie; });
    if (it == zombies.end()) return;
    zombies.erase(it); // its connections go with it

    EventsBus* bus = EventsBus::Instance();
    if (bus)
    {
        // The erased entry held a handle, not the zombie itself, so `zombie` can still be read
        // here and below.
        const Platform::Vector3 pelvis = zombie.Pelvis().Position();
        bus->Notify(EffectKillZombieEvent(zombie.SizeType(), {pelvis.x, pelvis.y}));
        bus->Notify(AchievementEvent(settings.KillZombieAchievement(), 1));
        bus->Notify(HapticEvent(settings.Duration(), settings.Amplitude()));
    }
    PlayOneOf(settings.ZombieClapClip(), "zombieClapClip");
    PlayOneOf(settings.ZombieDead(), "zombieDead");

    if (zombie.SizeType() != ZombieSizeType::Size1)
        SplitZombie(static_cast<ZombieSizeType>(static_cast<int>(zombie.SizeType()) - 1),
                    zombie.ZombieState(), zombie.GetRagdoll().Center()->GetTransform(), 2);
    onZombieKilled.Invoke(*this, zombie);
}

// A child's health comes from the level row's value for the parent size, not from what the dead
// zombie had, so halving does not build up over generations. With 5 in the row a child gets
// ceil(2.5) = 3, and with 1 it gets 1.
void ZombieStack::SplitZombie(ZombieSizeType sizeType, ZombieState parentState,
                              const Platform::Transform& deadPoint, int parts)
{
    // Raised before the children exist, so a handler that asks for ZombiesCount does not see them
    // yet.
    onZombiesSplited.Invoke(parts);
    const ZombieTypesSettings* types = settings.ZombieTypes();
    if (types == nullptr) throw ConfigurationError("ZombieStackSettings: no zombie types are bound");
    const ZombieTypeData& data = types->GetZombieType(sizeType);
    // Half of the parent size's configured health, rounded up, so a child never has 0.
    const int health = static_cast<int>(
        std::ceil(0.5 * HealthOf(static_cast<ZombieSizeType>(static_cast<int>(sizeType) + 1))));
    const Platform::Vector3 at = deadPoint.Position();
    const Platform::Vector2 force = settings.ForceDirectionAfterSplit();
    for (int i = 0; i < parts; ++i)
    {
        Zombie& child = playableEntitySpawner.SpawnZombie(zombieAsset);
        child.InitializeSettings(data);
        // Placed before Initialize: a walking child chooses its facing from where it stands, so one born
        // right of the centre must already be there to turn toward it.
        child.GetTransform().SetPosition(at);
        child.Initialize(parentState, health);
        if (parentState == ZombieState::Ragdoll)
        {
            // The result can be dropped because the adjuster moves the child itself. With a half
            // width of 9, a bone at x = 9.4 puts the child at x = 8. This comes before the push,
            // so the launch starts from the corrected place.
            ZombiePositionAdjuster::CalculateSpawnPosition(cameraData, child,
                                                           child.GetTransform().Position());
            // Even children go left and odd ones right: a force of (3, 5) launches the two at (-3,
            // 5) and (3, 5).
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            child.GetRagdoll().PushBySplit({side * force.x, force.y, 0.0f});
        }
        Add(child);
    }
}

int ZombieStack::HealthOf(ZombieSizeType size) const
{
    for (const RemoteLevelSettings::ZombieInfo& info : remoteLevelSettings.ZombiesInfo())
        if (info.ZombieSizeType() == size) return info.Health();
    throw ConfigurationError("level row " + remoteLevelSettings.Id() + " has no health for zombie size " +
                             std::to_string(static_cast<int>(size) + 1));
}

// An empty list throws before an index is drawn from it, and `field` tells which list of the asset
// to fill.
void ZombieStack::PlayOneOf(const std::vector<const Platform::AudioClip*>& clips, const char* field)
{
    if (clips.empty()) throw ConfigurationError(std::string("ZombieStackSettings: ") + field + " is empty");
    const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(clips.size())));
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(ZombieSoundEvent(clips[index]));
}

void ZombieStack::KillAllEnemies(bool withEffect)
{
    for (Member& member : zombies)
    {
        // Both must be cut before TryDestroy: a death reported from there would reach Kill, which
        // would erase from the list under this loop and spawn new children.
        member.dead.Disconnect();
        member.damage.Disconnect();
        Zombie* zombie = member.zombie.Get();
        if (zombie == nullptr) continue;
        if (withEffect)
        {
            Platform::Scene& scene = zombie->GetScene();
            Platform::GameObject& boom = scene.Instantiate(settings.BoomParticles());
            boom.GetTransform().SetPositionAndAngle(zombie->GetRagdoll().Center()->GetTransform().Position(),
                                                    0.0f);
        }
        zombie->TryDestroy();
    }
}

} // namespace Veltmoor
