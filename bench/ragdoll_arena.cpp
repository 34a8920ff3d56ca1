// The ragdoll arena: N ragdolls fall into a walled pit while 60 transform-moved trigger shells sweep up
// through them. The same scene runs once through our physics layer (game objects, Rigidbody, colliders,
// joints, the trigger pass, per-body component callbacks, driven by PhysicsWorld with a real Scene and
// Time) and once in the fastest plain Box2D form of the same scene, so the layer's cost reads as a ratio.
// Each run checks the initial-state checksum and that the ragdolls really settled, so a broken scene cannot
// pass for a fast one.
#include "platform/core/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RevoluteJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <time.h>

using namespace Veltmoor::Platform;

// Every heap allocation of the process is counted, so a run can report how many its frames made.
namespace
{
std::atomic<long long> allocations{0};
}
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC sees free() on memory from operator new and warns, not knowing that this is that operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace
{

// ---- The reference scene -------------------------------------------------------------------------------

constexpr float ArenaWidth = 11.25f;
constexpr float ArenaHeight = 20.0f;
constexpr float FixedStep = 1.0f / 60.0f;
constexpr int FrameCount = 1200;
constexpr int ShellCount = 60;
constexpr float ShellSpeed = 8.0f;
const b2Vec2 ShellHalf{0.04f, 0.10f};

struct PartSpec
{
    b2Vec2 half;
    b2Vec2 offset; // from the pelvis
};
// Pelvis, torso, head, left arm, right arm, legs.
const std::array<PartSpec, 6> Parts{{{{0.15f, 0.10f}, {0.0f, 0.0f}},
                                     {{0.15f, 0.20f}, {0.0f, 0.30f}},
                                     {{0.12f, 0.12f}, {0.0f, 0.62f}},
                                     {{0.05f, 0.20f}, {-0.20f, 0.30f}},
                                     {{0.05f, 0.20f}, {0.20f, 0.30f}},
                                     {{0.15f, 0.25f}, {0.0f, -0.35f}}}};
constexpr int Pelvis = 0, Head = 2;

struct JointSpec
{
    int parent, child;
    b2Vec2 anchor; // from the pelvis
    float limit;   // radians either way from the rest pose
};
const std::array<JointSpec, 5> Joints{{{0, 1, {0.0f, 0.10f}, 0.5f},
                                       {1, 2, {0.0f, 0.50f}, 0.6f},
                                       {1, 3, {-0.20f, 0.48f}, 2.0f},
                                       {1, 4, {0.20f, 0.48f}, 2.0f},
                                       {0, 5, {0.0f, -0.10f}, 1.0f}}};

constexpr float PartDensity = 10.0f, PartFriction = 0.5f, PartRestitution = 0.3f;
constexpr float LinearDamping = 0.1f, AngularDamping = 1.0f;
constexpr float ArenaFriction = 0.5f;

struct ArenaBox
{
    b2Vec2 center, half;
};
const std::array<ArenaBox, 3> ArenaBoxes{
    {{{ArenaWidth / 2, -0.5f}, {ArenaWidth / 2 + 1, 0.5f}},
     {{-0.5f, ArenaHeight / 2}, {0.5f, ArenaHeight / 2 + 1}},
     {{ArenaWidth + 0.5f, ArenaHeight / 2}, {0.5f, ArenaHeight / 2 + 1}}}};

/// Park–Miller minimal standard generator; a draw advances first.
class ParkMiller
{
public:
    explicit ParkMiller(std::uint64_t seed) : x_(seed) {}
    double Range(double a, double b)
    {
        x_ = (16807 * x_) % 2147483647ULL;
        return a + (b - a) * static_cast<double>(x_) / 2147483647.0;
    }

private:
    std::uint64_t x_;
};

struct RagdollStart
{
    b2Vec2 pelvis;
    float tilt;
    b2Vec2 velocity;
};

struct ArenaStart
{
    std::vector<RagdollStart> ragdolls;
    std::vector<b2Vec2> shells;
    double checksum = 0; // from the draws, in double
};

b2Vec2 PartCenter(const RagdollStart& r, int part)
{
    return r.pelvis + b2Mul(b2Rot(r.tilt), Parts[part].offset);
}

ArenaStart DrawStart(int ragdolls)
{
    ParkMiller rng(12345);
    ArenaStart s;
    for (int i = 0; i < ragdolls; ++i)
    {
        const double px = rng.Range(1.0, 10.25), py = rng.Range(4.0, 18.0), tilt = rng.Range(-0.6, 0.6);
        const double vx = rng.Range(-2.0, 2.0), vy = rng.Range(0.0, 3.0);
        s.ragdolls.push_back({b2Vec2(float(px), float(py)), float(tilt), b2Vec2(float(vx), float(vy))});
        for (const PartSpec& p : Parts)
        {
            const double c = std::cos(tilt), sn = std::sin(tilt);
            s.checksum += px + c * p.offset.x - sn * p.offset.y + py + sn * p.offset.x + c * p.offset.y;
        }
    }
    for (int i = 0; i < ShellCount; ++i)
    {
        const double x = rng.Range(0.5, 10.75), y = rng.Range(0.0, 20.0);
        s.shells.push_back(b2Vec2(float(x), float(y)));
        s.checksum += x + y;
    }
    return s;
}

double ExpectedChecksum(int ragdolls)
{
    switch (ragdolls)
    {
    case 10:
        return 1847.7730;
    case 50:
        return 5871.4874;
    case 100:
        return 11022.2652;
    default:
        return NAN;
    }
}

float ShellStep(float y)
{
    y += ShellSpeed * FixedStep;
    return y > ArenaHeight ? y - ArenaHeight : y;
}

/// What a run measured and what it checked.
struct RunReport
{
    double seconds = 0;
    double checksum = 0;     // x + y of every part and shell as the bodies were built
    double meanStart = 0;    // mean part height before the first frame
    double meanEnd = 0;      // and after the last
    double highestEnd = 0;   // highest part at the end
    double headReach = 0;    // largest pelvis–head distance at the end
    long long shellHits = 0; // trigger enters between shells and parts
    long long steps = 0;
    int awakeEnd = 0;          // parts still awake at the end
    long long allocations = 0; // heap allocations during the timed frames
};

// ---- Raw Box2D -----------------------------------------------------------------------------------------

/// The fastest plain Box2D form of the scene: the ragdolls are bodies, the shells are not. Each shell is a
/// box query against the broad phase's tree followed by the exact overlap test of the two shapes, diffed
/// with the previous step's overlaps to count enters, which is the least any trigger needs.
class RawArena
{
public:
    RawArena(const ArenaStart& start, bool allowSleeping) : world_(b2Vec2(0.0f, -9.81f))
    {
        world_.SetAllowSleeping(allowSleeping);
        constexpr std::uint16_t ArenaBit = 1;

        b2BodyDef arenaDef;
        b2Body* arena = world_.CreateBody(&arenaDef);
        for (const ArenaBox& box : ArenaBoxes)
        {
            b2PolygonShape shape;
            shape.SetAsBox(box.half.x, box.half.y, box.center, 0.0f);
            b2FixtureDef def;
            def.shape = &shape;
            def.friction = ArenaFriction;
            def.filter.categoryBits = ArenaBit;
            def.filter.maskBits = PartBit;
            arena->CreateFixture(&def);
        }
        for (const RagdollStart& r : start.ragdolls)
        {
            std::array<b2Body*, Parts.size()> parts{};
            for (std::size_t i = 0; i < Parts.size(); ++i)
            {
                b2BodyDef def;
                def.type = b2_dynamicBody;
                def.position = PartCenter(r, int(i));
                def.angle = r.tilt;
                def.linearVelocity = r.velocity;
                def.linearDamping = LinearDamping;
                def.angularDamping = AngularDamping;
                parts[i] = world_.CreateBody(&def);
                b2PolygonShape shape;
                shape.SetAsBox(Parts[i].half.x, Parts[i].half.y);
                b2FixtureDef fixture;
                fixture.shape = &shape;
                fixture.density = PartDensity;
                fixture.friction = PartFriction;
                fixture.restitution = PartRestitution;
                fixture.filter.categoryBits = PartBit;
                fixture.filter.maskBits = ArenaBit;
                fixture.userData.pointer = bodies_.size();
                parts[i]->CreateFixture(&fixture);
                bodies_.push_back(parts[i]);
            }
            for (const JointSpec& j : Joints)
            {
                b2RevoluteJointDef def;
                def.Initialize(parts[std::size_t(j.parent)], parts[std::size_t(j.child)],
                               r.pelvis + b2Mul(b2Rot(r.tilt), j.anchor));
                def.enableLimit = true;
                def.lowerAngle = -j.limit;
                def.upperAngle = j.limit;
                world_.CreateJoint(&def);
            }
        }
        shellShape_.SetAsBox(ShellHalf.x, ShellHalf.y);
        shells_ = start.shells;
        positions_.resize(bodies_.size());
        current_.reserve(256);
        previous_.reserve(256);
    }

    void Frame()
    {
        world_.Step(FixedStep, 8, 3);
        ++steps_;
        FindOverlaps();
        for (b2Vec2& shell : shells_)
            shell.y = ShellStep(shell.y);
        for (std::size_t i = 0; i < bodies_.size(); ++i)
            positions_[i] = bodies_[i]->GetPosition();
    }

    std::vector<b2Vec2> PartPositions() const
    {
        std::vector<b2Vec2> out;
        for (const b2Body* b : bodies_)
            out.push_back(b->GetPosition());
        return out;
    }
    std::vector<b2Vec2> ShellPositions() const { return shells_; }
    /// What the per-body callback wrote at the last frame.
    std::vector<b2Vec2> Probed() const { return positions_; }
    long long ShellHits() const { return shellHits_; }
    long long Steps() const { return steps_; }
    int AwakeParts() const
    {
        return int(
            std::count_if(bodies_.begin(), bodies_.end(), [](const b2Body* b) { return b->IsAwake(); }));
    }

private:
    static constexpr std::uint16_t PartBit = 2;

    struct Query
    {
        const b2BroadPhase& broadPhase;
        const b2PolygonShape& shape;
        const b2Transform& pose;
        const b2AABB& box;
        std::uint64_t shell;
        std::vector<std::uint64_t>& out;

        bool QueryCallback(int proxyId)
        {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            b2Fixture* fixture = proxy->fixture;
            if ((fixture->GetFilterData().categoryBits & PartBit) == 0) return true;
            if (!b2TestOverlap(proxy->aabb, box)) return true;
            if (!b2TestOverlap(&shape, 0, fixture->GetShape(), proxy->childIndex, pose,
                               fixture->GetBody()->GetTransform()))
                return true;
            out.push_back(shell << 32 | fixture->GetUserData().pointer);
            return true;
        }
    };

    void FindOverlaps()
    {
        current_.clear();
        const b2BroadPhase& broadPhase = world_.GetContactManager().m_broadPhase;
        for (std::size_t i = 0; i < shells_.size(); ++i)
        {
            const b2Transform pose(shells_[i], b2Rot(0.0f));
            b2AABB box;
            shellShape_.ComputeAABB(&box, pose, 0);
            Query query{broadPhase, shellShape_, pose, box, i, current_};
            broadPhase.Query(&query, box);
        }
        std::sort(current_.begin(), current_.end());
        // Enters: overlaps now that were not there at the previous step.
        std::size_t j = 0;
        for (const std::uint64_t key : current_)
        {
            while (j < previous_.size() && previous_[j] < key)
                ++j;
            if (j == previous_.size() || previous_[j] != key) ++shellHits_;
        }
        previous_.swap(current_);
    }

    b2World world_;
    b2PolygonShape shellShape_;
    std::vector<b2Body*> bodies_;
    std::vector<b2Vec2> shells_;
    std::vector<b2Vec2> positions_;
    std::vector<std::uint64_t> current_, previous_;
    long long shellHits_ = 0;
    long long steps_ = 0;
};

// ---- Through our layer ---------------------------------------------------------------------------------

/// The per-body callback: copies its body's position into the arena's array every frame.
class BodyProbe final : public Component
{
public:
    BodyProbe(std::vector<Vector2>& out, std::size_t index) : out_(&out), index_(index) {}
    void Awake() override { body_ = GetComponent<Rigidbody>(); }
    void Update() override { (*out_)[index_] = body_->Position(); }

private:
    std::vector<Vector2>* out_;
    std::size_t index_;
    Rigidbody* body_ = nullptr;
};

/// A shell: a trigger the game moves by its transform, counting the ragdoll parts it enters.
class ShellMover final : public Component
{
public:
    explicit ShellMover(long long& hits) : hits_(&hits) {}
    void Update() override
    {
        Transform& t = GetTransform();
        const Vector3 p = t.Position();
        t.SetPosition({p.x, ShellStep(p.y), p.z});
    }
    void OnTriggerEnter(Collider&) override { ++*hits_; }

private:
    long long* hits_;
};

class LayerArena
{
public:
    static constexpr int ArenaLayer = 1, PartLayer = 2, ShellLayer = 3;

    LayerArena(const ArenaStart& start, bool allowSleeping) : world_(Settings(allowSleeping)), scene_(time_)
    {
        scene_.SetSystem<PhysicsWorld>(&world_);
        world_.SetStepCallback(PhysicsWorld::StepCallback::Bind<&Scene::RunFixedUpdate>(&scene_));
        time_.SetFixedDeltaTime(FixedStep);
        positions_.resize(start.ragdolls.size() * Parts.size());

        Scene::ConstructionScope scope(scene_); // everything comes to life together, as a loaded scene does
        GameObject& arena = scene_.CreateObject("arena");
        arena.SetLayer(ArenaLayer);
        for (const ArenaBox& box : ArenaBoxes)
        {
            auto& c = arena.AddComponent<BoxCollider>(Vector2{2 * box.half.x, 2 * box.half.y},
                                                      Vector2{box.center.x, box.center.y});
            c.SetFriction(ArenaFriction);
        }
        std::size_t index = 0;
        for (const RagdollStart& r : start.ragdolls)
        {
            // The ragdoll's root sits at the pelvis with the tilt, so the parts keep their rest offsets.
            GameObject& root = scene_.CreateObject("ragdoll");
            root.GetTransform().SetPositionAndAngle({r.pelvis.x, r.pelvis.y, 0.0f}, r.tilt * Mathf::Rad2Deg);
            std::array<Rigidbody*, Parts.size()> bodies{};
            for (std::size_t i = 0; i < Parts.size(); ++i)
            {
                GameObject& part = scene_.CreateObject("part", &root);
                part.SetLayer(PartLayer);
                part.GetTransform().SetLocalPosition({Parts[i].offset.x, Parts[i].offset.y, 0.0f});
                Rigidbody& rb = part.AddComponent<Rigidbody>();
                const Vector2 size{2 * Parts[i].half.x, 2 * Parts[i].half.y};
                rb.SetMass(PartDensity * size.x * size.y);
                rb.SetLinearDamping(LinearDamping);
                rb.SetAngularDamping(AngularDamping);
                rb.SetVelocity({r.velocity.x, r.velocity.y});
                auto& c = part.AddComponent<BoxCollider>(size);
                c.SetFriction(PartFriction);
                c.SetRestitution(PartRestitution);
                part.AddComponent<BodyProbe>(positions_, index++);
                bodies[i] = &rb;
                parts_.push_back(&rb);
            }
            for (const JointSpec& j : Joints)
            {
                GameObject& child = bodies[std::size_t(j.child)]->GetGameObject();
                auto& joint = child.AddComponent<RevoluteJoint>();
                const b2Vec2 local = j.anchor - Parts[std::size_t(j.child)].offset;
                joint.SetAnchor({local.x, local.y});
                joint.SetConnectedBody(bodies[std::size_t(j.parent)]);
                joint.SetLimits(-j.limit * Mathf::Rad2Deg, j.limit * Mathf::Rad2Deg);
            }
        }
        for (const b2Vec2& at : start.shells)
        {
            GameObject& shell = scene_.CreateObject("shell");
            shell.SetLayer(ShellLayer);
            shell.GetTransform().SetPosition({at.x, at.y, 0.0f});
            shell.AddComponent<BoxCollider>(Vector2{2 * ShellHalf.x, 2 * ShellHalf.y}).SetTrigger(true);
            shell.AddComponent<ShellMover>(shellHits_);
            shells_.push_back(&shell.GetTransform());
        }
    }

    void Frame()
    {
        time_.BeginFrame(FixedStep);
        world_.Simulate(time_);
        scene_.RunUpdate();
        scene_.FlushEndOfFrame();
    }

    std::vector<b2Vec2> PartPositions() const
    {
        std::vector<b2Vec2> out;
        for (const Rigidbody* rb : parts_)
            out.push_back({rb->Position().x, rb->Position().y});
        return out;
    }
    std::vector<b2Vec2> ShellPositions() const
    {
        std::vector<b2Vec2> out;
        for (const Transform* t : shells_)
            out.push_back({t->Position().x, t->Position().y});
        return out;
    }
    std::vector<b2Vec2> Probed() const
    {
        std::vector<b2Vec2> out;
        for (const Vector2& p : positions_)
            out.push_back({p.x, p.y});
        return out;
    }
    long long ShellHits() const { return shellHits_; }
    long long Steps() const { return world_.StepCount(); }
    int AwakeParts() const
    {
        return int(std::count_if(parts_.begin(), parts_.end(),
                                 [](const Rigidbody* rb) { return !rb->IsSleeping(); }));
    }

private:
    static PhysicsSettings Settings(bool allowSleeping)
    {
        PhysicsSettings s;
        s.allowSleeping = allowSleeping;
        for (int a = 0; a < LayerMatrix::LayerCount; ++a)
            for (int b = 0; b < LayerMatrix::LayerCount; ++b)
                s.layers.Set(a, b, false);
        // Parts meet the arena and the shells, never each other.
        s.layers.Set(PartLayer, ArenaLayer, true);
        s.layers.Set(PartLayer, ShellLayer, true);
        return s;
    }

    Time time_;
    PhysicsWorld world_;
    Scene scene_; // after the world: the scene's objects leave the world before it goes
    std::vector<Vector2> positions_;
    std::vector<Rigidbody*> parts_;
    std::vector<Transform*> shells_;
    long long shellHits_ = 0;
};

// ---- Running and checking ------------------------------------------------------------------------------

double MeanHeight(const std::vector<b2Vec2>& parts)
{
    double sum = 0;
    for (const b2Vec2& p : parts)
        sum += p.y;
    return parts.empty() ? 0 : sum / double(parts.size());
}

/// Processor time of this thread: on a shared machine, time spent waiting for a core is not the scene's.
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

template <typename Arena> RunReport Run(int ragdolls, bool allowSleeping)
{
    const ArenaStart start = DrawStart(ragdolls);
    Arena arena(start, allowSleeping);
    RunReport report;
    const std::vector<b2Vec2> parts0 = arena.PartPositions();
    for (const b2Vec2& p : parts0)
        report.checksum += double(p.x) + double(p.y);
    for (const b2Vec2& p : arena.ShellPositions())
        report.checksum += double(p.x) + double(p.y);
    report.meanStart = MeanHeight(parts0);

    const long long allocationsBefore = allocations.load();
    const double begin = ThreadSeconds();
    for (int frame = 0; frame < FrameCount; ++frame)
        arena.Frame();
    report.seconds = ThreadSeconds() - begin;
    report.allocations = allocations.load() - allocationsBefore;

    // The end state as the per-body callbacks saw it, which also shows they ran.
    const std::vector<b2Vec2> parts = arena.Probed();
    report.meanEnd = MeanHeight(parts);
    for (const b2Vec2& p : parts)
        report.highestEnd = std::max(report.highestEnd, double(p.y));
    for (std::size_t i = 0; i + Parts.size() <= parts.size(); i += Parts.size())
        report.headReach = std::max(report.headReach, double(b2Distance(parts[i + Pelvis], parts[i + Head])));
    report.shellHits = arena.ShellHits();
    report.steps = arena.Steps();
    report.awakeEnd = arena.AwakeParts();
    return report;
}

/// Empty when the run is real; otherwise what is wrong with it.
std::string Verify(const RunReport& r, int ragdolls)
{
    std::ostringstream problems;
    const double expected = ExpectedChecksum(ragdolls);
    const double drawn = DrawStart(ragdolls).checksum;
    if (std::fabs(drawn - expected) > 5e-4)
        problems << "drawn checksum " << drawn << " != " << expected << "; ";
    // The bodies hold floats: a thousand of them may add up to a few thousandths off the double sum.
    if (std::fabs(r.checksum - expected) > 0.01) problems << "built checksum " << r.checksum << "; ";
    if (r.meanStart < 10.5 || r.meanStart > 11.5) problems << "start height " << r.meanStart << "; ";
    if (r.meanEnd < 0.15 || r.meanEnd > 0.35) problems << "end height " << r.meanEnd << "; ";
    if (r.highestEnd > 1.0) problems << "a part ends at " << r.highestEnd << "; ";
    if (r.headReach > 0.62) problems << "pelvis-head distance " << r.headReach << "; ";
    if (r.steps != FrameCount) problems << r.steps << " steps for " << FrameCount << " frames; ";
    return problems.str();
}

constexpr int Rounds = 3;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// Raw Box2D and our layer take turns, round by round, so that a change in the machine's load falls on
/// both alike; each reports the median of its rounds.
void RagdollArena(benchmark::State& state)
{
    const int ragdolls = int(state.range(0));
    const bool allowSleeping = state.range(1) != 0;
    RunReport raw, ours;
    std::vector<double> rawSeconds, ourSeconds;
    for (auto _ : state)
    {
        for (int round = 0; round < Rounds; ++round)
        {
            raw = Run<RawArena>(ragdolls, allowSleeping);
            ours = Run<LayerArena>(ragdolls, allowSleeping);
            rawSeconds.push_back(raw.seconds);
            ourSeconds.push_back(ours.seconds);
        }
        state.SetIterationTime(Median(ourSeconds));
    }
    for (const auto& [name, report] : {std::pair{"raw", &raw}, std::pair{"our layer", &ours}})
        if (const std::string problems = Verify(*report, ragdolls); !problems.empty())
        {
            state.SkipWithError((std::string(name) + ": " + problems).c_str());
            return;
        }
    state.counters["raw_ms"] = Median(rawSeconds) * 1000.0 / FrameCount;
    state.counters["ours_ms"] = Median(ourSeconds) * 1000.0 / FrameCount;
    state.counters["ratio"] = Median(ourSeconds) / Median(rawSeconds);
    state.counters["mean_h_end"] = ours.meanEnd;
    state.counters["max_h_end"] = ours.highestEnd;
    state.counters["head_reach"] = ours.headReach;
    state.counters["shell_hits"] = double(ours.shellHits);
    state.counters["raw_hits"] = double(raw.shellHits);
    state.counters["checksum"] = ours.checksum;
    state.counters["awake_end"] = ours.awakeEnd;
    state.counters["allocs"] = double(ours.allocations);
}

BENCHMARK(RagdollArena)
    ->ArgsProduct({{10, 50, 100}, {0, 1}})
    ->ArgNames({"N", "sleep"})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// The console report, then a table of our layer's cost against raw Box2D.
class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.counters.count("ratio"))
                rows_.push_back({r.run_name.args, r.counters.at("raw_ms").value,
                                 r.counters.at("ours_ms").value, r.counters.at("ratio").value});
    }

    void PrintRatios() const
    {
        std::cout << "\nms of processor time per frame (median of " << Rounds << " runs of " << FrameCount
                  << " frames, taking turns); ratio = our layer / raw\n"
                  << std::left << std::setw(16) << "scene" << std::setw(10) << "raw" << std::setw(11)
                  << "our layer"
                  << "ratio\n";
        for (const Row& row : rows_)
            std::cout << std::setw(16) << row.args << std::fixed << std::setprecision(3) << std::setw(10)
                      << row.raw << std::setw(11) << row.ours << row.ratio << "\n";
    }

private:
    struct Row
    {
        std::string args;
        double raw, ours, ratio;
    };
    std::vector<Row> rows_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
