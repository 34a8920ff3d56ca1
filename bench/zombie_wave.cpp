// The stress wave: MaxOnScreen stacks (the largest any level row allows) of the largest zombie size, all
// split down to the smallest and in the air at once, in the real game scene (its templates, arena,
// services and per-frame work). Reports the frame's game logic and physics (the physics, update, routine,
// tween and cleanup phases) next to a plain Box2D world holding the same bodies, joints, arena boxes and
// layer filter, stepped in the same binary, and the heap allocations of frames with and without a split.
//
// Time on a shared machine wanders; instructions do not. Under callgrind, started with collection off,
// VELTMOOR_WAVE_COUNT=game or =raw turns it on for the in-flight game frames or for the plain steps only:
//   VELTMOOR_WAVE_COUNT=game valgrind --tool=callgrind --collect-atstart=no bench_zombie_wave
// and the ratio is the two runs' totals of instructions. The first frame and step of each run are left
// out: the plain world builds all its contacts there.
#include "bench/support/AllocationCounter.h"

#include "content/ArenaObjects.h"
#include "content/GameScene.h"
#include "content/physics/PhysicsLayers.h"
#include "content/templates/Zombie.h"
#include "game/balance/RemoteLevelSettings.h"
#include "game/enemies/PlayableEntitySpawner.h"
#include "game/enemies/Ragdoll.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieStack.h"
#include "game/enemies/ZombieTypesSettings.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/events/ZombieCreatorEvent.h"
#include "platform/core/Mathf.h"
#include "platform/device/DataFolder.h"
#include "platform/device/FakeBootClock.h"
#include "platform/device/PreferenceStore.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RevoluteJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"

#include <box2d/box2d.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Veltmoor;
using Veltmoor::Bench::allocationCount;

namespace
{
constexpr int Repeats = 7;
// 60 frames from the last split: the children rise and fall back before the ground bounces them.
constexpr int FlightRounds = 60;
constexpr int FramesPerRound = 1;
constexpr int SettledFrames = 120;

// The largest MaxOnScreen of the shipped level sheet.
int LargestMaxOnScreen(const std::filesystem::path& data)
{
    std::ifstream in(data / "balance" / "Level.csv");
    std::string line;
    std::getline(in, line);
    int most = 0;
    while (std::getline(in, line))
    {
        std::stringstream s(line);
        std::string cell;
        for (int column = 0; column <= 2 && std::getline(s, cell, ','); ++column)
            if (column == 2) most = std::max(most, std::stoi(cell));
    }
    return most;
}

// Every zombie the spawner makes, so the stress can kill them generation by generation.
class Zombies
{
public:
    Zombies() { created = EventsBus::Instance()->Subscribe<&Zombies::Created>(this); }
    void Created(const ZombieCreatorEvent& event) { all.emplace_back(event.Zombie()); }
    std::vector<Veltmoor::Zombie*> Live() const
    {
        std::vector<Veltmoor::Zombie*> live;
        for (const auto& z : all)
            if (Veltmoor::Zombie* zombie = z.Get(); zombie && !zombie->IsRemoved()) live.push_back(zombie);
        return live;
    }

private:
    std::vector<Platform::Handle<Veltmoor::Zombie>> all;
    Platform::Connection created;
};

// The same bodies in a plain Box2D world: boxes with the same sizes, masses, damping, friction and layer
// filter, the same hinges (rest angle, limits, friction) and the arena's solid boxes.
class RawWorld
{
public:
    RawWorld(const std::vector<Veltmoor::Zombie*>& zombies, const std::vector<Platform::BoxCollider*>& arena,
             const Platform::LayerMatrix& layers)
        : world(b2Vec2(0.0f, -9.81f)), layers(layers)
    {
        for (Platform::BoxCollider* box : arena)
            AddBox(*box, nullptr);
        for (Veltmoor::Zombie* zombie : zombies)
            for (Platform::Rigidbody* body : zombie->GetRagdoll().Rigidbodies())
                AddBody(*body);
        for (Veltmoor::Zombie* zombie : zombies)
            for (Platform::Rigidbody* body : zombie->GetRagdoll().Rigidbodies())
                if (auto* joint = body->GetGameObject().GetComponent<Platform::RevoluteJoint>())
                    AddJoint(*joint);
    }

    void Step() { world.Step(1.0f / 60.0f, 8, 3); }
    int BodyCount() const { return world.GetBodyCount(); }
    int JointCount() const { return world.GetJointCount(); }

private:
    void AddBody(Platform::Rigidbody& body)
    {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(body.Position().x, body.Position().y);
        def.angle = body.Rotation() * Platform::Mathf::Deg2Rad;
        def.linearVelocity.Set(body.Velocity().x, body.Velocity().y);
        def.angularVelocity = body.AngularVelocity() * Platform::Mathf::Deg2Rad;
        def.linearDamping = body.LinearDamping();
        def.angularDamping = body.AngularDamping();
        b2Body* made = world.CreateBody(&def);
        if (auto* box = body.GetGameObject().GetComponent<Platform::BoxCollider>(); box && !box->IsTrigger())
        {
            b2Fixture* fixture = AddBox(*box, made);
            b2MassData mass;
            made->GetMassData(&mass);
            const float scale = mass.mass > 0 ? body.Mass() / mass.mass : 1.0f;
            fixture->SetDensity(fixture->GetDensity() * scale);
            made->ResetMassData();
        }
        bodies[&body] = made;
    }

    b2Fixture* AddBox(Platform::BoxCollider& box, b2Body* on)
    {
        Platform::Transform& t = box.GetTransform();
        const Platform::Vector3 scale = t.LossyScale();
        const Platform::Vector2 half{std::abs(box.Size().x * scale.x) * 0.5f,
                                     std::abs(box.Size().y * scale.y) * 0.5f};
        const Platform::Vector2 centre{box.Center().x * scale.x, box.Center().y * scale.y};
        if (on == nullptr)
        {
            b2BodyDef def;
            def.position.Set(t.Position().x, t.Position().y);
            def.angle = t.Angle() * Platform::Mathf::Deg2Rad;
            on = world.CreateBody(&def);
        }
        b2PolygonShape shape;
        shape.SetAsBox(half.x, half.y, b2Vec2(centre.x, centre.y), 0.0f);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1.0f;
        fixture.friction = box.Friction();
        fixture.restitution = box.Restitution();
        const int layer = box.GetGameObject().Layer();
        fixture.filter.categoryBits = static_cast<std::uint16_t>(1u << (layer % 16));
        fixture.filter.maskBits = static_cast<std::uint16_t>(layers.Mask(layer) & 0xFFFFu);
        return on->CreateFixture(&fixture);
    }

    void AddJoint(Platform::RevoluteJoint& joint)
    {
        Platform::Rigidbody* own = joint.GetGameObject().GetComponent<Platform::Rigidbody>();
        Platform::Rigidbody* other = joint.ConnectedBody();
        if (!own || !other || !bodies.count(own) || !bodies.count(other)) return;
        b2RevoluteJointDef def;
        const Platform::Vector3 anchor =
            joint.GetTransform().TransformPoint({joint.Anchor().x, joint.Anchor().y, 0});
        def.Initialize(bodies[other], bodies[own], b2Vec2(anchor.x, anchor.y));
        // The hinge's rest angle, not the pose it happens to be in.
        def.referenceAngle -= joint.Angle() * Platform::Mathf::Deg2Rad;
        def.enableLimit = joint.UseLimits();
        def.lowerAngle = joint.LowerLimit() * Platform::Mathf::Deg2Rad;
        def.upperAngle = joint.UpperLimit() * Platform::Mathf::Deg2Rad;
        def.enableMotor = joint.Friction() > 0;
        def.maxMotorTorque = joint.Friction();
        world.CreateJoint(&def);
    }

    b2World world;
    Platform::LayerMatrix layers;
    std::map<Platform::Rigidbody*, b2Body*> bodies;
};

// Which in-flight part callgrind counts, from VELTMOOR_WAVE_COUNT.
struct Counted
{
    bool game = false, raw = false;
    Counted()
    {
        const char* what = std::getenv("VELTMOOR_WAVE_COUNT");
        game = what && std::strcmp(what, "game") == 0;
        raw = what && std::strcmp(what, "raw") == 0;
    }
};

struct FrameCost
{
    double logic = 0;   // seconds in the physics, update, routine, tween and cleanup phases
    double physics = 0; // of which the physics phase (the steps, the trigger pass, the contacts)
    double outside = 0; // every phase but physics, drawing into the batch included (not part of logic)
    long long allocations = 0;
    int frames = 0;
    int quietFrames = 0; // frames that allocated nothing
};

FrameCost RunFrames(Platform::Engine& engine, int n)
{
    using Platform::FramePhase;
    FrameCost cost;
    for (int i = 0; i < n; ++i)
    {
        const long long before = allocationCount.load();
        engine.RunFrame();
        const long long made = allocationCount.load() - before;
        cost.allocations += made;
        if (made == 0) ++cost.quietFrames;
        const Platform::FrameProfile& p = engine.Profile();
        cost.physics += p.Seconds(FramePhase::Physics);
        for (std::size_t phase = 0; phase < Platform::FrameProfile::PhaseCount; ++phase)
            if (static_cast<FramePhase>(phase) != FramePhase::Physics)
                cost.outside += p.Seconds(static_cast<FramePhase>(phase));
        cost.logic += p.Seconds(FramePhase::Physics) + p.Seconds(FramePhase::Update) +
                      p.Seconds(FramePhase::Routines) + p.Seconds(FramePhase::Tweens) +
                      p.Seconds(FramePhase::Cleanup);
        ++cost.frames;
    }
    return cost;
}
} // namespace

int main()
{
    const std::filesystem::path data = std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data";
    const auto saves =
        std::filesystem::temp_directory_path() / ("veltmoor-wave-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(saves);
    {
        Platform::DataFolder folder = *Platform::DataFolder::Open(saves);
        Platform::PreferenceStore preferences(folder);
        Platform::RecordingAnalytics analytics;
        Platform::FakeBootClock bootClock;
        Platform::EngineDef def;
        def.headless = true;
        Platform::Engine engine(def);
        GameScene game(engine, PlatformServices{folder, preferences, analytics, bootClock}, data);
        game.Load();
        engine.RunFrame();

        Platform::Container& services = *game.Context().Container();
        auto& spawner = services.Resolve<PlayableEntitySpawner>();
        auto& stacks = services.Resolve<ZombieStack::Factory>();
        const auto& types = services.Resolve<ZombieTypesSettings>();
        const auto& screen = services.Resolve<GameCameraData>();
        const int stackCount = LargestMaxOnScreen(data);
        const RemoteLevelSettings row("stress", stackCount, stackCount, 0, 0, 0,
                                      {{ZombieSizeType::Size1, 10},
                                       {ZombieSizeType::Size2, 20},
                                       {ZombieSizeType::Size3, 40},
                                       {ZombieSizeType::Size4, 80}});
        Zombies zombies;
        const Counted counted;
        std::vector<Platform::BoxCollider*> arena{ArenaObjects::FindGroundBox(engine.GetScene())};
        for (const char* wall : {"LeftWall", "RightWall", "TopWall"})
            if (Platform::GameObject* found = engine.GetScene().Find(wall))
                arena.push_back(found->GetComponent<Platform::BoxCollider>());

        FrameCost ours, splitting, settled;
        double rawSeconds = 0;
        int rawSteps = 0, bodies = 0, hinges = 0;
        std::vector<double> ratios; // one per run: the median shrugs off a run a busy machine slowed
        // Every in-flight frame and plain step on its own: their medians shrug off the ones another
        // process interrupted, and the plain world's first step of a run, which builds all its contacts
        // (the game's world has them already).
        std::vector<double> oursEach, rawEach;
        std::size_t smallestCount = 0;
        // Instructions do not vary from run to run: two runs are enough to count them.
        const int repeats = counted.game || counted.raw ? 2 : Repeats;
        for (int repeat = 0; repeat < repeats; ++repeat)
        {
            std::vector<std::unique_ptr<ZombieStack>> held;
            for (int i = 0; i < stackCount; ++i)
            {
                Veltmoor::Zombie& zombie = spawner.SpawnZombie(Templates::Zombie::Name);
                zombie.InitializeSettings(types.GetZombieType(ZombieSizeType::Size4));
                const float x = -screen.HalfScreenWidth() + 1.0f +
                                (2.0f * screen.HalfScreenWidth() - 2.0f) * static_cast<float>(i) /
                                    static_cast<float>(std::max(1, stackCount - 1));
                zombie.GetTransform().SetPosition({x, -screen.HalfScreenHeight() * 0.3f, 0});
                zombie.Initialize(ZombieState::Ragdoll, 80);
                zombie.GetRagdoll().ActivateRagdoll();
                zombie.GetRagdoll().ChangeMask(Ragdoll::SplitLayer);
                held.push_back(stacks.Create(row, zombie, Templates::Zombie::Name));
            }
            RunFrames(engine, 2);
            // Three generations killed a few frames apart: 10 Size4, 20 Size3, 40 Size2, then 80 Size1.
            for (int generation = 0; generation < 3; ++generation)
            {
                for (Veltmoor::Zombie* zombie : zombies.Live())
                    zombie->Hit(HitType::OneShot, 0);
                const FrameCost split = RunFrames(engine, 1);
                splitting.allocations += split.allocations;
                ++splitting.frames;
                if (generation < 2) RunFrames(engine, 8);
            }
            // The parents' objects, bars and shadows go over the next two frames: that is the split's cost.
            splitting.allocations += RunFrames(engine, 2).allocations;
            splitting.frames += 2;
            const std::vector<Veltmoor::Zombie*> smallest = zombies.Live();
            smallestCount = smallest.size();
            // From here both hold the same bodies in the same state, all in the air: the game's frames
            // and the plain steps take turns frame by frame, so a busy machine weighs on both alike and
            // neither finds the caches warm from its own previous step.
            RawWorld raw(smallest, arena, PhysicsLayers::Matrix());
            hinges = raw.JointCount();
            bodies = 0;
            for (Veltmoor::Zombie* zombie : smallest)
                bodies += static_cast<int>(zombie->GetRagdoll().Rigidbodies().size());
            const double oursBefore = ours.logic, rawBefore = rawSeconds;
            for (int round = 0; round < FlightRounds; ++round)
            {
                for (int i = 0; i < FramesPerRound; ++i)
                {
                    if (counted.game && round > 0) CALLGRIND_TOGGLE_COLLECT;
                    const FrameCost part = RunFrames(engine, 1);
                    if (counted.game && round > 0) CALLGRIND_TOGGLE_COLLECT;
                    ours.logic += part.logic;
                    ours.physics += part.physics;
                    ours.outside += part.outside;
                    ours.allocations += part.allocations;
                    ours.frames += part.frames;
                    ours.quietFrames += part.quietFrames;
                    oursEach.push_back(part.logic);
                }
                for (int i = 0; i < FramesPerRound; ++i)
                {
                    if (counted.raw && round > 0) CALLGRIND_TOGGLE_COLLECT;
                    const auto start = std::chrono::steady_clock::now();
                    raw.Step();
                    const double seconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    if (counted.raw && round > 0) CALLGRIND_TOGGLE_COLLECT;
                    rawSeconds += seconds;
                    rawEach.push_back(seconds);
                }
                rawSteps += FramesPerRound;
            }
            ratios.push_back((ours.logic - oursBefore) / (rawSeconds - rawBefore));
            // Landed and bouncing: what the frames cost and allocate once nothing new is spawned.
            const FrameCost later = RunFrames(engine, SettledFrames);
            settled.logic += later.logic;
            settled.allocations += later.allocations;
            settled.frames += later.frames;
            settled.quietFrames += later.quietFrames;
            for (auto& stack : held)
                stack->KillAllEnemies(false);
            RunFrames(engine, 3);
        }
        const double oursMs = ours.logic * 1000.0 / ours.frames;
        const double rawMs = rawSeconds * 1000.0 / rawSteps;
        std::printf("stress wave: %d Size4 stacks split to %zu Size1 zombies, %d ragdoll bodies, %d hinges, "
                    "%d runs\n",
                    stackCount, smallestCount, bodies, hinges, repeats);
        std::printf("  in flight, game frame (logic + physics): %8.3f ms\n", oursMs);
        std::printf(
            "    of which outside the physics phase:    %8.3f ms (zombies, stacks, wave, bars, shadows)\n",
            (ours.logic - ours.physics) * 1000.0 / ours.frames);
        std::printf(
            "  in flight, whole frame outside physics:  %8.3f ms (input, logic, services, drawing into the "
            "batch, cleanup) against %.3f ms of physics\n",
            ours.outside * 1000.0 / ours.frames, ours.physics * 1000.0 / ours.frames);
        std::printf("  in flight, raw Box2D step, same bodies:  %8.3f ms\n", rawMs);
        std::sort(ratios.begin(), ratios.end());
        std::printf(
            "  ratio:                                   %8.2fx  overall; runs %.2fx..%.2fx, median %.2fx "
            "(goal: at most 1.3x)\n",
            oursMs / rawMs, ratios.front(), ratios.back(), ratios[ratios.size() / 2]);
        auto median = [](std::vector<double>& v)
        {
            std::sort(v.begin(), v.end());
            return v.empty() ? 0.0 : v[v.size() / 2];
        };
        const double oursMedian = median(oursEach), rawMedian = median(rawEach);
        std::printf("  median frame against median step:        %8.3f ms / %.3f ms = %.2fx\n",
                    oursMedian * 1000.0, rawMedian * 1000.0, rawMedian > 0 ? oursMedian / rawMedian : 0.0);
        std::printf("  landed and bouncing, game frame:         %8.3f ms\n",
                    settled.logic * 1000.0 / settled.frames);
        std::printf("  heap allocations per frame: %.2f in flight, %.2f landed and bouncing, "
                    "%.1f in a split's frames (it and the two its dead go in)\n",
                    static_cast<double>(ours.allocations) / ours.frames,
                    static_cast<double>(settled.allocations) / settled.frames,
                    static_cast<double>(splitting.allocations) / splitting.frames);
        // An object created or destroyed costs the scene a few allocations; other frames make none.
        std::printf("  frames that allocated nothing: %d of %d in flight, %d of %d landed\n",
                    ours.quietFrames, ours.frames, settled.quietFrames, settled.frames);
    }
    std::filesystem::remove_all(saves);
    return 0;
}
