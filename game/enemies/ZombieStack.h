#pragma once
// The zombies that descend from one spawned zombie. A member larger than the smallest size splits, when
// it dies, into two of the next smaller size where it died. The stack reacts to every death (effect,
// achievement step, vibration, sounds) and reports kills, splits and damage to its owner: the wave, or a
// boss.
#include "game/enemies/ZombieState.h"
#include "game/foundation/ZombieSizeType.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Handle.h"

#include <string>
#include <tuple>
#include <vector>

namespace Veltmoor
{

class GameCameraData;
class PlayableEntitySpawner;
class RandomSource;
class RemoteLevelSettings;
class Zombie;
class ZombieStackSettings;

namespace Platform
{
class AudioClip;
template <typename T, typename... Args> class PlainFactory;
class Transform;
} // namespace Platform

class ZombieStack
{
public:
    /// Made with (level row, first zombie, the template its children are copied from).
    using Factory =
        Platform::PlainFactory<ZombieStack, const RemoteLevelSettings&, Zombie&, const std::string&>;
    using Dependencies =
        std::tuple<const ZombieStackSettings&, PlayableEntitySpawner&, const GameCameraData&, RandomSource&>;

    /// Holds `mainZombie` as the first member. The row gives each size's health; it, the settings, the
    /// spawner and the camera data must outlive the stack.
    ZombieStack(const ZombieStackSettings& settings, PlayableEntitySpawner& playableEntitySpawner,
                const GameCameraData& cameraData, RandomSource& random,
                const RemoteLevelSettings& remoteLevelSettings, Zombie& mainZombie,
                const std::string& zombieAsset);
    ZombieStack(const ZombieStack&) = delete;
    ZombieStack& operator=(const ZombieStack&) = delete;
    ~ZombieStack();

    /// Living members.
    int ZombiesCount() const { return static_cast<int>(zombies.size()); }

    /// Removes every member at once without a kill step (level reset, boss death): stops listening to
    /// each, places the boom effect on it when `withEffect`, then TryDestroy. The owner hears nothing, and
    /// ZombiesCount stays as it was, so the owner drops the stack afterwards.
    void KillAllEnemies(bool withEffect);

    /// A member died; raised after its split children (if any) have joined, so the owner never sees an
    /// empty stack while children are due.
    Platform::Event<ZombieStack&, Zombie&>& OnZombieKilled() { return onZombieKilled; }
    /// A split added this many members.
    Platform::Event<int>& OnZombiesSplited() { return onZombiesSplited; }
    /// A member took this much damage.
    Platform::Event<int>& OnDamageGot() { return onDamageGot; }

private:
    struct Member
    {
        Platform::Handle<Zombie> zombie;
        Platform::Connection dead;
        Platform::Connection damage;
    };

    void Add(Zombie& zombie);
    void Kill(Zombie& zombie);
    void ForwardDamage(int damage) { onDamageGot.Invoke(damage); }
    void SplitZombie(ZombieSizeType sizeType, ZombieState parentState, const Platform::Transform& deadPoint,
                     int parts);
    /// Health of `size` in the row: its first ZombiesInfo entry; ConfigurationError without one.
    int HealthOf(ZombieSizeType size) const;
    void PlayOneOf(const std::vector<const Platform::AudioClip*>& clips, const char* field);

    const ZombieStackSettings& settings;
    PlayableEntitySpawner& playableEntitySpawner;
    const GameCameraData& cameraData;
    RandomSource& random;
    const RemoteLevelSettings& remoteLevelSettings;
    std::string zombieAsset;
    std::vector<Member> zombies;
    Platform::Event<ZombieStack&, Zombie&> onZombieKilled;
    Platform::Event<int> onZombiesSplited;
    Platform::Event<int> onDamageGot;
};

} // namespace Veltmoor
