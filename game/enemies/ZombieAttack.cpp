/*
 * Turns one level's balance row into a wave and keeps the count that ends it. The level's start
 * event fills the list of coming zombies and sums the target; Tick then takes random entries from
 * that list through SpawnZombie, which wraps each zombie in a stack and listens to it. Stack
 * events move the on-screen and killed counts, and CheckProgress publishes the share and completes
 * the level at the target. Handlers may run while a stack is still raising an event, so finished
 * stacks move to a retired list that the next Tick empties.
 */
#include "game/enemies/ZombieAttack.h"

#include "game/balance/RemoteLevelSettings.h"
#include "game/enemies/BaseEnemy.h"
#include "game/enemies/PlayableEntitySpawner.h"
#include "game/enemies/Ragdoll.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieAttackSettings.h"
#include "game/enemies/ZombieSpawnPoints.h"
#include "game/enemies/ZombieTypesSettings.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/DropChance.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/EnemyGettingDamageEvent.h"
#include "game/foundation/events/LevelProgressEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/foundation/events/SmallZombieKilledEvent.h"
#include "game/foundation/events/ZombieKilledEvent.h"
#include "game/level/Level.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Veltmoor
{

ZombieAttack::ZombieAttack(const ZombieAttackSettings& settings, Level& level,
                           ZombieStack::Factory& zombieStackFactory,
                           PlayableEntitySpawner& playableEntitySpawner, const ZombieSpawnPoints& spawnPoints,
                           RandomSource& random, Platform::Scene& scene)
    : settings(settings), level(level), zombieStackFactory(zombieStackFactory),
      playableEntitySpawner(playableEntitySpawner), spawnPoints(spawnPoints), random(random), scene(scene)
{
    // Room for every stack a full screen can drop at once, so dropping them never allocates.
    retiredStacks.reserve(16);
    levelStarted = level.OnLevelStarted().Connect<&ZombieAttack::Initialize>(this);
    levelReseted = level.OnLevelReseted().Connect<&ZombieAttack::Reset>(this);
}

ZombieAttack::~ZombieAttack() = default;

void ZombieAttack::Dispose()
{
    levelStarted.Disconnect();
    levelReseted.Disconnect();
    zombiesStacks.clear();
    retiredStacks.clear();
    bonuses.clear();
}

void ZombieAttack::Initialize()
{
    if (level.IsBossLevel())
    {
        state = AttackState::Sleep;
        return; // the boss controller runs boss levels
    }
    state = AttackState::Active;
    ClearStacks();
    bonuses.clear();
    nextZombies.clear();
    enemiesOnScreen = killedZombiesCount = targetZombiesCount = spawnedCount = 0;
    spawnTimer = 0.0f;
    currentSpawnDelay = settings.StartDelay();
    // The list must be drawn first, because the target is summed from it.
    RandomizeNextZombies();
    CalculateTargetZombiesCount();
}

void ZombieAttack::RandomizeNextZombies()
{
    const RemoteLevelSettings* row = level.RemoteLevelSettings();
    if (row == nullptr) return; // no balance row for this level: nothing to send
    const ZombieTypesSettings* types = settings.ZombieTypeSettings();
    if (types == nullptr) throw ConfigurationError("ZombieAttackSettings: no zombie types are bound");
    const std::vector<std::string>& assets = settings.ZombieAssets();
    if (assets.empty()) throw ConfigurationError("ZombieAttackSettings: zombieAssets is empty");
    // The list index is the size: the rows list Size1 to Size4 in that order.
    chances.clear();
    for (const RemoteLevelSettings::ZombieInfo& info : row->ZombiesInfo())
        chances.push_back(info.DropChance());
    // A negative count would turn into a huge size in the cast, so it is raised to zero.
    nextZombies.reserve(static_cast<std::size_t>(std::max(0, row->EnemiesOnLevel())));
    for (int i = 0; i < row->EnemiesOnLevel(); ++i)
    {
        const int size = DropChance::GetRandom(chances, random);
        // A negative index means no size was drawn; the slot is dropped, so the list can end up
        // shorter than EnemiesOnLevel.
        if (size < 0) continue;
        const std::string& zombie =
            assets[static_cast<std::size_t>(random.Range(0, static_cast<int>(assets.size())))];
        // Both pointers refer into the settings, so the asset names and the size table must stay
        // put while the wave has zombies left.
        nextZombies.push_back({&zombie, &types->GetZombieType(static_cast<ZombieSizeType>(size))});
    }
}

void ZombieAttack::CalculateTargetZombiesCount()
{
    targetZombiesCount = 0;
    // Counts the whole stack, not just the zombie sent: entries with 1 and 3 in their stacks make
    // a target of 4.
    for (const NextZombie& next : nextZombies)
        targetZombiesCount += next.data->Settings().ZombiesCountInStack();
}

void ZombieAttack::Tick()
{
    // Comes before the state check so that stacks dropped by a reset or by the last kill are freed
    // while asleep too.
    retiredStacks.clear();
    if (state != AttackState::Active || nextZombies.empty()) return;
    spawnTimer += scene.GetTime().DeltaTime();
    const RemoteLevelSettings* row = level.RemoteLevelSettings();
    // The timer keeps growing while the screen is full, so an overdue zombie goes out on the first
    // tick with room.
    if (row == nullptr || enemiesOnScreen >= row->MaxOnScreen() || spawnTimer < currentSpawnDelay) return;
    spawnTimer = 0.0f;
    SpawnZombie();
    // Starting at 1 with an increase of 0.5 and a maximum of 2, the delays run 1, 1.5, 2, 2.
    currentSpawnDelay = std::clamp(currentSpawnDelay + settings.IncreaseDelay(), 0.0f, settings.MaxDelay());
}

float ZombieAttack::Progress() const
{
    // Three kills of a target of 12 give 0.25; a target of zero gives 0 instead of a division by
    // zero.
    return targetZombiesCount > 0
               ? static_cast<float>(killedZombiesCount) / static_cast<float>(targetZombiesCount)
               : 0.0f;
}

void ZombieAttack::SpawnZombie()
{
    const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(nextZombies.size())));
    // A copy, since the entry is erased below while its template name is still needed for the
    // stack.
    const NextZombie next = nextZombies[index];
    BaseEnemy& entity = playableEntitySpawner.SpawnEntity(*next.zombie, Progress(), MaxClampPercentBox);
    ++spawnedCount;
    auto* zombie = dynamic_cast<Zombie*>(&entity);
    if (zombie == nullptr)
    {
        // A bonus box came in place of the zombie, which stays in the list for later.
        ++targetZombiesCount;
        // The target grew by one because KillBonus will count this box as a kill: 10 becomes 11.
        bonuses.push_back({Platform::Handle<BaseEnemy>(entity),
                           entity.OnDestroyed.Connect<&ZombieAttack::KillBonus>(this)});
        ++enemiesOnScreen;
        return;
    }
    // Has to precede the health lookup and Initialize, which both depend on the settings: SizeType
    // reads them and so does the start rotation.
    zombie->InitializeSettings(*next.data);
    nextZombies.erase(nextZombies.begin() + static_cast<std::ptrdiff_t>(index));
    if (nextZombies.empty())
    {
        onLastZombieSpawned.Invoke();
        const auto& clips = settings.LastZombieClips();
        if (clips.empty()) throw ConfigurationError("ZombieAttackSettings: lastZombieClips is empty");
        const auto clip = static_cast<std::size_t>(random.Range(0, static_cast<int>(clips.size())));
        if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(clips[clip]));
    }
    if (spawnPoints.Empty()) throw ConfigurationError("the wave has no spawn points");
    zombie->GetTransform().SetPosition(spawnPoints.Position(random.Range(0, spawnPoints.Count())));

    // Tick has already checked that the level has a row.
    const RemoteLevelSettings& row = *level.RemoteLevelSettings();
    // Stays -1 when no entry matches, which tells a missing size from a listed health of 0.
    int health = -1;
    for (const RemoteLevelSettings::ZombieInfo& info : row.ZombiesInfo())
        if (info.ZombieSizeType() == zombie->SizeType())
        {
            health = info.Health();
            break;
        }
    if (health < 0)
        throw ConfigurationError("level row " + row.Id() + " has no health for zombie size " +
                                 std::to_string(static_cast<int>(zombie->SizeType()) + 1));
    zombie->Initialize(ZombieState::Move, health); // faces the centre from its spawn point and walks

    StackEntry entry{zombieStackFactory.Create(row, *zombie, *next.zombie), {}, {}, {}};
    entry.killed = entry.stack->OnZombieKilled().Connect<&ZombieAttack::KillZombie>(this);
    entry.damage = entry.stack->OnDamageGot().Connect<&ZombieAttack::SendDamage>(this);
    entry.splited = entry.stack->OnZombiesSplited().Connect<&ZombieAttack::AddSplitParts>(this);
    // Moving the entry leaves the stack at the same address, which KillZombie uses to find it.
    zombiesStacks.push_back(std::move(entry));
    ++enemiesOnScreen;
}

void ZombieAttack::KillZombie(ZombieStack& stack, Zombie& zombie)
{
    --enemiesOnScreen;
    ++killedZombiesCount;
    const Platform::Vector3 dead = zombie.GetRagdoll().Center()->GetTransform().Position();
    if (EventsBus* bus = EventsBus::Instance())
    {
        bus->Notify(ZombieKilledEvent(dead));
        if (zombie.SizeType() == ZombieSizeType::Size1) bus->Notify(SmallZombieKilledEvent({dead.x, dead.y}));
    }
    // A stack with members left stays listed and connected, so later kills in it are still
    // counted.
    if (stack.ZombiesCount() == 0)
    {
        const auto it = std::find_if(zombiesStacks.begin(), zombiesStacks.end(),
                                     [&stack](const StackEntry& e) { return e.stack.get() == &stack; });
        if (it != zombiesStacks.end())
        {
            it->killed.Disconnect();
            it->damage.Disconnect();
            it->splited.Disconnect();
            retiredStacks.push_back(std::move(*it));
            zombiesStacks.erase(it);
        }
    }
    CheckProgress();
}

void ZombieAttack::KillBonus(BaseEnemy& bonus)
{
    const auto it = std::find_if(bonuses.begin(), bonuses.end(),
                                 [&bonus](const BonusEntry& e) { return e.bonus.Get() == &bonus; });
    // A box no longer in the list changes no counts, so none is counted twice.
    if (it == bonuses.end()) return;
    bonuses.erase(it);
    --enemiesOnScreen;
    ++killedZombiesCount;
    CheckProgress();
}

void ZombieAttack::SendDamage(int damage)
{
    // A reference record: the score keeps what it reads, never the record.
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(EnemyGettingDamageEvent(damage));
}

void ZombieAttack::CheckProgress()
{
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(LevelProgressEvent(Progress()));
    if (state == AttackState::Active && killedZombiesCount >= targetZombiesCount)
    {
        // Goes to sleep before CompleteLevel so that a kill raised from inside that call cannot
        // complete the level again.
        state = AttackState::Sleep;
        level.CompleteLevel();
    }
}

void ZombieAttack::ClearStacks()
{
    // Listeners go first: a kill raised by KillAllEnemies would otherwise reach KillZombie, which
    // changes the counts and can erase from the list being walked.
    for (StackEntry& entry : zombiesStacks)
    {
        entry.killed.Disconnect();
        entry.damage.Disconnect();
        entry.splited.Disconnect();
        entry.stack->KillAllEnemies(false);
    }
    // Kept to the next tick like any dropped stack: a reset may come from inside a kill.
    for (StackEntry& entry : zombiesStacks)
        retiredStacks.push_back(std::move(entry));
    zombiesStacks.clear();
}

void ZombieAttack::Reset()
{
    state = AttackState::Sleep;
    ClearStacks();
    for (std::size_t i = bonuses.size(); i-- > 0;)
    {
        // Disconnected before the destroy, so KillBonus cannot erase from the list in mid-loop;
        // the null check covers a box already gone.
        bonuses[i].destroyed.Disconnect();
        if (BaseEnemy* bonus = bonuses[i].bonus.Get()) scene.Destroy(bonus->GetGameObject());
    }
    bonuses.clear();
    nextZombies.clear();
    enemiesOnScreen = 0;
}

} // namespace Veltmoor
