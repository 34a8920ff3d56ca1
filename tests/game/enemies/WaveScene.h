#pragma once
// A headless scene for the wave and its stacks: real physics, the level, the enemies' services wired by
// their installer, a three-body test zombie, a test boss of each kind, and a random source whose draws a
// test can script by range.
#include "game/balance/LevelProvider.h"
#include "game/enemies/BossAttackSettings.h"
#include "game/enemies/EnemiesInstaller.h"
#include "game/enemies/FirstBossSettings.h"
#include "game/enemies/HealthBarSettings.h"
#include "game/enemies/RagdollSettings.h"
#include "game/enemies/SecondBossSettings.h"
#include "game/enemies/ShadowsSettings.h"
#include "game/enemies/ThirdBossSettings.h"
#include "game/enemies/ZombieAttackSettings.h"
#include "game/enemies/ZombieStackSettings.h"
#include "game/enemies/ZombieTypesSettings.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/ZombieCreatorEvent.h"
#include "game/level/Level.h"
#include "platform/di/Container.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Veltmoor::Testing
{

/// Answers each integer range from its own script (the values given for exactly that range), then with
/// the range's low end; floats always give the low end. So a test fixes the draws it cares about (the
/// spawn point: 0..2) without caring how many torques the ragdolls drew meanwhile.
class ScriptedRandom final : public RandomSource
{
public:
    void Script(int min, int maxExclusive, std::vector<int> values)
    {
        auto& q = scripts[{min, maxExclusive}];
        q.insert(q.end(), values.begin(), values.end());
    }
    /// Draws made over [min, maxExclusive) so far.
    int DrawsOf(int min, int maxExclusive) const
    {
        const auto it = counts.find({min, maxExclusive});
        return it == counts.end() ? 0 : it->second;
    }

    int Range(int min, int maxExclusive) override
    {
        ++counts[{min, maxExclusive}];
        auto& q = scripts[{min, maxExclusive}];
        if (q.empty()) return min;
        const int v = q.front();
        q.pop_front();
        return v;
    }
    float Range(float min, float) override { return min; }

private:
    std::map<std::pair<int, int>, std::deque<int>> scripts;
    std::map<std::pair<int, int>, int> counts;
};

/// One level row, as the balance sheet writes it.
struct Row
{
    int enemiesOnLevel = 1;
    int maxOnScreen = 10;
    std::vector<int> health{10, 13, 30, 60};
    std::vector<int> chances{0, 0, 0, 100};
    int bonusDropChance = 0;
    int bossHp = 400; // read on boss levels only
    int crystals = 0;
};

class WaveScene
{
public:
    static constexpr const char* ZombieTemplate = "TestZombie";
    static constexpr float HalfWidth = 5.0f, HalfHeight = 9.0f;
    static constexpr float StartRotationZ = 12.0f;
    static constexpr int WalkLayer = 11;
    /// Boss templates, one per kind (the boss list starts with the first three in this order), their
    /// paths and their shell.
    static constexpr const char* FirstBossTemplate = "TestFirstBoss";
    static constexpr const char* SecondBossTemplate = "TestSecondBoss";
    static constexpr const char* ThirdBossTemplate = "TestThirdBoss";
    static constexpr const char* BossPathTemplate = "TestBossPath";
    static constexpr const char* BossShellTemplate = "TestBossShell";

    /// The rows are levels 1, 2, … in order (level 5 is a boss level, whatever its row says).
    explicit WaveScene(const std::vector<Row>& rows = {Row{}}, float startDelay = 1.0f,
                       float increaseDelay = 0.0f, float maxDelay = 1.0f);
    ~WaveScene();

    /// One frame of 1/60 s: physics, update, the services' tick, routines, end of frame.
    void Frame();
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    template <typename T> T& Get() { return container->Resolve<T>(); }
    /// Every live zombie of the scene.
    std::vector<Zombie*> Zombies() const;

    Platform::Time time;
    Platform::Scene scene{time};
    Platform::PhysicsWorld physics;
    SingletonHome home{scene};
    TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    ScriptedRandom random;
    LevelProvider provider;
    LevelSettings levelSettings{SaveLoadSettings("Level")};
    GameCameraData camera{nullptr, HalfWidth, HalfHeight};
    ZombieTypesSettings types;
    ZombieStackSettings stackSettings;
    ZombieAttackSettings attackSettings;
    RagdollSettings ragdollSettings;
    ShadowsSettings shadowsSettings{1.0f, 200.0f};
    HealthBarSettings healthBarSettings;
    BossAttackSettings bossAttackSettings;
    FirstBossSettings firstBossSettings;
    SecondBossSettings secondBossSettings;
    ThirdBossSettings thirdBossSettings;
    std::vector<Platform::Transform*> spawnPoints;
    std::unique_ptr<Level> level;
    std::unique_ptr<EnemiesInstaller> installer;
    std::unique_ptr<Platform::Container> container;

private:
    void Created(const ZombieCreatorEvent& created);
    std::vector<Platform::Handle<Zombie>> created;
    Platform::Connection creations;
};

} // namespace Veltmoor::Testing
