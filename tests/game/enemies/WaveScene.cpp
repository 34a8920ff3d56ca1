/*
 * Stands up the world the wave tests run in, then steps it by hand. The constructor turns the rows
 * into sheet entries for the level, fills the settings, registers the builders below as templates
 * and starts the container, whose callback makes the ground and spawn points and binds what the
 * services ask for. From then on creator events leave handles in created, and Zombies() picks the
 * live ones out of it. Frame() drives physics, scene and container in one fixed order.
 */
#include "tests/game/enemies/WaveScene.h"

#include "game/enemies/BossShell.h"
#include "game/enemies/FirstBoss.h"
#include "game/enemies/HealthBarView.h"
#include "game/enemies/MovePoints.h"
#include "game/enemies/Ragdoll.h"
#include "game/enemies/SecondBoss.h"
#include "game/enemies/Shadows.h"
#include "game/enemies/ThirdBoss.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieSpawnPoints.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/SettingsReader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RevoluteJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Veltmoor::Testing
{

namespace
{
SettingsReader Shipped(const char* asset)
{
    return SettingsReader::FromFile(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "settings" /
                                    (std::string(asset) + ".json"));
}

// One row per size value 0 to 3, in that order. A stack count is the zombie itself plus the stacks
// of its two halves: 1, then 1 + 2 * 1 = 3, 1 + 2 * 3 = 7 and 1 + 2 * 7 = 15.
ZombieTypesSettings TypeTable()
{
    std::vector<ZombieTypeData> rows;
    const int countInStack[] = {1, 3, 7, 15};
    for (int size = 0; size < 4; ++size)
    {
        ZombieSettings settings;
        settings.SetSizeType(static_cast<ZombieSizeType>(size));
        settings.SetZombiesCountInStack(countInStack[size]);
        settings.SetStartRotation({0, 0, WaveScene::StartRotationZ});
        settings.SetEnemy(2.0f, 0.1f, 0.1f, Platform::Color::White());
        rows.emplace_back(static_cast<ZombieSizeType>(size), Platform::Vector3{1, 1, 1}, settings,
                          Platform::NoTexture);
    }
    return ZombieTypesSettings(std::move(rows));
}

// Pelvis, torso and head stacked up: enough of a ragdoll to show its pose.
void BuildZombie(Platform::GameObject& root)
{
    auto& zombie = root.AddComponent<Zombie>();
    auto& ragdoll = root.AddComponent<Ragdoll>();
    std::vector<Platform::Rigidbody*> bodies;
    Platform::Rigidbody* previous = nullptr;
    // The pelvis must come first: the front body is given to the ragdoll on its own, and its
    // transform to the zombie. All three are children of the root, so each y counts from the root
    // and not from the part before.
    for (const auto& [name, y] : {std::pair{"Pelvis", 0.0f}, {"Torso", 0.5f}, {"Head", 1.0f}})
    {
        Platform::GameObject& part = root.GetScene().CreateObject(name, &root);
        part.GetTransform().SetLocalPosition({0, y, 0});
        part.SetLayer(WaveScene::WalkLayer);
        part.SetTag("Dead Zone");
        auto& body = part.AddComponent<Platform::Rigidbody>();
        // Kinematic bodies hold the stacked pose against gravity and the joints until something
        // turns the ragdoll on.
        body.SetKinematic(true);
        part.AddComponent<Platform::BoxCollider>(Platform::Vector2{0.3f, 0.4f});
        if (previous)
        {
            auto& joint = part.AddComponent<Platform::RevoluteJoint>();
            joint.SetConnectedBody(previous);
            // Half the 0.5 spacing, so a joint sits midway between two parts: the head at 1.0 is
            // pinned at 0.75, above the torso at 0.5.
            joint.SetAnchor({0, -0.25f});
        }
        previous = &body;
        bodies.push_back(&body);
    }
    ragdoll.SetBodies(*bodies.front(), bodies);
    zombie.SetParts(ragdoll, bodies.front()->GetTransform(), {});
}

// Below the boss: two throw points and two shoot points aiming down. No body: the boss moves by its
// transform.
std::vector<BossSpawnPoint> BossPoints(Platform::GameObject& root, const char* name, float y)
{
    std::vector<BossSpawnPoint> points;
    for (float x : {-0.5f, 0.5f})
    {
        Platform::GameObject& node = root.GetScene().CreateObject(name, &root);
        node.GetTransform().SetLocalPosition({x, y, 0});
        node.GetTransform().SetLocalEulerAngles({0, 0, 180});
        points.push_back({&node.GetTransform(), {x, 1.0f, 0}, 2.0f});
    }
    return points;
}

template <typename TBoss> TBoss& BuildBoss(Platform::GameObject& root)
{
    auto& boss = root.AddComponent<TBoss>();
    // Sits on the root, because BuildSecondBoss fetches it from there once this has returned.
    root.AddComponent<Platform::BoxCollider>(Platform::Vector2{2.0f, 2.0f}).SetTrigger(true);
    boss.SetParts({}, BossPoints(root, "Throw", -1.0f), nullptr);
    return boss;
}

void BuildFirstBoss(Platform::GameObject& root)
{
    auto& boss = BuildBoss<FirstBoss>(root);
    std::vector<Platform::Transform*> muzzles;
    for (const BossSpawnPoint& p : BossPoints(root, "Muzzle", -1.2f))
        muzzles.push_back(p.spawnPoint);
    boss.SetShootPoints(muzzles);
}

void BuildSecondBoss(Platform::GameObject& root)
{
    auto& boss = BuildBoss<SecondBoss>(root);
    std::vector<Platform::Transform*> muzzles;
    for (const BossSpawnPoint& p : BossPoints(root, "Muzzle", -1.2f))
        muzzles.push_back(p.spawnPoint);
    boss.SetShootPoints(muzzles);
    boss.SetCollider(*root.GetComponent<Platform::BoxCollider>());
}

void BuildThirdBoss(Platform::GameObject& root)
{
    auto& boss = BuildBoss<ThirdBoss>(root);
    Platform::GameObject& skin = root.GetScene().CreateObject("Skin", &root);
    auto& renderer = skin.AddComponent<Platform::SpriteRenderer>();
    boss.SetThirdParts(BossPoints(root, "Left", -0.5f), BossPoints(root, "Right", -0.5f), skin.GetTransform(),
                       renderer, 1, 2, {1.0f, 1.0f});
}

void BuildBossPath(Platform::GameObject& root)
{
    Platform::Scene& scene = root.GetScene();
    Platform::GameObject& show = scene.CreateObject("Show", &root);
    show.GetTransform().SetLocalPosition({0, 5, 0});
    std::vector<Platform::Transform*> points;
    for (float x : {-2.0f, 2.0f})
    {
        Platform::GameObject& point = scene.CreateObject("Point", &root);
        point.GetTransform().SetLocalPosition({x, 5, 0});
        points.push_back(&point.GetTransform());
    }
    root.AddComponent<MovePoints>().SetParts(show.GetTransform(), points);
}

// No collider: in this scene every layer meets every other, and a shell would hit the boss it leaves.
void BuildBossShell(Platform::GameObject& root)
{
    root.AddComponent<BossShell>();
}

// A template because the bosses' settings are separate types with the same setters. The address of
// types is handed on, so the table must outlive the settings; in WaveScene it is declared before
// them and so destroyed after them.
template <typename T> void TuneBoss(T& settings, const ZombieTypesSettings& types)
{
    settings.SetEnemy(EnemySettings(2.0f, 0.1f, 0.1f, Platform::Color::White()));
    settings.SetTimes(0.5f, 0.0f, 1.0f, 1.0f);
    settings.SetShell(WaveScene::BossShellTemplate, 5.0f);
    settings.SetZombieAssets({WaveScene::ZombieTemplate});
    settings.SetZombieTypes(&types);
}
} // namespace

WaveScene::WaveScene(const std::vector<Row>& rows, float startDelay, float increaseDelay, float maxDelay)
    : types(TypeTable()), stackSettings(ZombieStackSettings::Read(Shipped(ZombieStackSettings::AssetName))),
      attackSettings(ZombieAttackSettings::Read(Shipped(ZombieAttackSettings::AssetName)))
{
    scene.SetSystem<Platform::PhysicsWorld>(&physics);
    // Fixed updates run from inside the physics step, so Frame() has no call of its own for them.
    physics.SetStepCallback(
        Platform::PhysicsWorld::StepCallback::Bind<&Platform::Scene::RunFixedUpdate>(&scene));
    // Zombies pass through each other, walking or flying, as in the game.
    for (int a : {WalkLayer, 12})
        for (int b : {WalkLayer, 12})
            physics.SetLayersCollide(a, b, false);

    std::vector<SheetEntry> entries;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const Row& r = rows[i];
        // Columns go by position. A default row gives 4 + 4 + 4 + 2 = 14 of them, and a health or
        // chance list of another length would shift all that follow. Boss health is written for
        // every fifth level: index 4 is level 5 and gets 400 by default, while levels 1 to 4 get
        // 0.
        SheetEntry e{std::to_string(i + 1), std::to_string(r.enemiesOnLevel), std::to_string(r.maxOnScreen),
                     (i + 1) % 5 == 0 ? std::to_string(r.bossHp) : "0"};
        for (int h : r.health)
            e.push_back(std::to_string(h));
        for (int c : r.chances)
            e.push_back(std::to_string(c));
        e.push_back(std::to_string(r.bonusDropChance));
        e.push_back(std::to_string(r.crystals));
        entries.push_back(std::move(e));
    }
    provider.Import(entries);
    level = std::make_unique<Level>(levelSettings, provider, temp.Folder(), analytics, scene);

    stackSettings.SetZombieTypes(&types);
    stackSettings.SetClips({nullptr}, {nullptr});
    attackSettings.SetZombieTypes(&types);
    attackSettings.SetZombieAssets({ZombieTemplate});
    // The default delays, 1, 0 and 1, leave one second before each spawn. That is 60 frames, and
    // tests run 61 to allow for rounding in the float sum.
    attackSettings.SetDelays(startDelay, increaseDelay, maxDelay);
    attackSettings.SetLastZombieClips({nullptr});

    scene.RegisterTemplate(ZombieTemplate, &BuildZombie);
    scene.RegisterTemplate(FirstBossTemplate, &BuildFirstBoss);
    scene.RegisterTemplate(SecondBossTemplate, &BuildSecondBoss);
    scene.RegisterTemplate(ThirdBossTemplate, &BuildThirdBoss);
    scene.RegisterTemplate(BossPathTemplate, &BuildBossPath);
    scene.RegisterTemplate(BossShellTemplate, &BuildBossShell);
    scene.RegisterTemplate(stackSettings.BoomParticles(), [](Platform::GameObject&) {});
    TuneBoss(firstBossSettings, types);
    TuneBoss(secondBossSettings, types);
    TuneBoss(thirdBossSettings, types);
    firstBossSettings.SetMovePointsAsset(BossPathTemplate);
    secondBossSettings.SetMovePointsAsset(BossPathTemplate);
    firstBossSettings.SetBounds(-100, 100, -100, 100);
    secondBossSettings.SetBounds(-100, 100, -100, 100);
    secondBossSettings.SetVolleyDelays(0.1f, 0.1f);
    thirdBossSettings.SetPath(0.5f, 0.0f, 0.0f, 2.0f);
    bossAttackSettings.SetBosses(
        {{FirstBossTemplate, {0, 2, 0}}, {SecondBossTemplate, {0, 2, 0}}, {ThirdBossTemplate, {0, 2, 0}}});
    scene.RegisterTemplate("TestHealthBar",
                           [](Platform::GameObject& root) { root.AddComponent<HealthBarView>(); });

    container = std::make_unique<Platform::Container>(scene);
    container->Start(
        [this](Platform::Scene& s)
        {
            Platform::GameObject& ground = s.CreateObject("Ground");
            ground.GetTransform().SetPosition({0, -HalfHeight, 0});
            auto& groundBox =
                ground.AddComponent<Platform::BoxCollider>(Platform::Vector2{2 * HalfWidth, 1.0f});
            for (float side : {-1.0f, 1.0f})
            {
                // Two units outside each edge, at x = -7 and then 7. The order counts: a test that
                // scripts the value 1 for the draw over [0, 2) gets the right-hand point.
                Platform::GameObject& point = s.CreateObject("Spawn");
                point.GetTransform().SetPosition({side * (HalfWidth + 2.0f), -6.0f, 0});
                spawnPoints.push_back(&point.GetTransform());
            }
            // Needs spawnPoints filled, as the list is copied here. The member is declared before
            // the container, so it is destroyed after the container that was given it.
            installer = std::make_unique<EnemiesInstaller>(
                ZombieSpawnPoints({spawnPoints.begin(), spawnPoints.end()}), "TestHealthBar");
            container->Bind<Shadows>().ToInterfaces<>();
            // Limited to Shadows, so a request for a box collider from another class is not
            // answered with the ground.
            container->BindInstance(groundBox).OnlyFor<Shadows>();
            container->BindInstance(s);
            container->BindInstance(*level);
            container->BindInstance<RandomSource>(random);
            container->BindInstance(camera);
            container->BindInstance(types);
            container->BindInstance(stackSettings);
            container->BindInstance(attackSettings);
            container->BindInstance(ragdollSettings);
            container->BindInstance(shadowsSettings);
            container->BindInstance(healthBarSettings);
            container->BindInstance(bossAttackSettings);
            container->BindInstance(firstBossSettings);
            container->BindInstance(secondBossSettings);
            container->BindInstance(thirdBossSettings);
            container->AddInstaller(*installer);
        });
    creations = EventsBus::Instance()->Subscribe<&WaveScene::Created>(this);
}

WaveScene::~WaveScene()
{
    // Runs before any member is destroyed, so the services shut down while the scene, physics,
    // level and settings they were given still exist.
    container->Dispose();
}

void WaveScene::Created(const ZombieCreatorEvent& event)
{
    // Kept as a handle and never erased, so the list is in creation order and may hold zombies
    // already gone.
    created.emplace_back(event.Zombie());
}

std::vector<Zombie*> WaveScene::Zombies() const
{
    std::vector<Zombie*> live;
    // Drops two kinds: handles whose zombie no longer exists, and zombies marked removed that can
    // still be reached. Creation order is kept, so front() is the oldest and a split's first child
    // comes before its second.
    for (const auto& zombie : created)
        if (Zombie* z = zombie.Get(); z && !z->IsRemoved()) live.push_back(z);
    return live;
}

void WaveScene::Frame()
{
    // The clock moves first, since physics reads it. Late update follows the container's tick and
    // so sees what the services did this frame, and the end-of-frame flush comes after everything
    // else has run.
    time.BeginFrame(1.0f / 60.0f);
    physics.Simulate(time);
    scene.RunUpdate();
    container->Tick();
    scene.RunLateUpdate();
    scene.RunRoutines();
    scene.FlushEndOfFrame();
}

} // namespace Veltmoor::Testing
