/*
 * Exercises the ParticleSystem component inside a fixture scene over the null backend. A test
 * takes a stopped, empty system, sets its fields, then starts it with Play or fills it at once
 * with Emit. Time advances either through direct Simulate calls, which give exact control of the
 * step, or through whole fixture frames where the scene clock or the render statistics matter. The
 * last test needs no scene and checks gradients and curves alone.
 */
#include "RenderFixture.h"

#include "platform/core/Mathf.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
struct Particles : ::testing::Test
{
    RenderFixture f{std::make_unique<NullRenderBackend>()};

    // Hands out a system with no rate and no live particles, so what a test counts comes from its
    // own bursts, rate or Emit calls.
    ParticleSystem& Make(Vector2 at = {})
    {
        ParticleSystem& ps = f.Make("sparks", at).AddComponent<ParticleSystem>();
        ps.rateOverTime = 0.0f;
        ps.Stop(true);
        return ps;
    }
    static void Run(ParticleSystem& ps, float seconds, float step = 1.0f / 60.0f)
    {
        // The small slack absorbs rounding in the summed t, which could otherwise add one more
        // step at the end.
        for (float t = 0; t < seconds - 1e-6f; t += step)
            ps.Simulate(step);
    }
};
} // namespace

TEST_F(Particles, BurstSpawnsItsCountAndAllDieByTheLongestLifetime)
{
    ParticleSystem& ps = Make();
    ps.looping = false;
    ps.duration = 0.5f;
    ps.startLifetime = {0.4f, 1.0f};
    ps.bursts = {{0.0f, 30}, {0.25f, 12}};
    ps.Play();
    ps.Simulate(0.1f);
    EXPECT_EQ(ps.ParticleCount(), 30);
    // The clock goes from 0.1 s to 0.3 s and passes the 0.25 s burst, adding 12 to the first 30.
    // The shortest lifetime is 0.4 s, so no particle can have died.
    ps.Simulate(0.2f);
    EXPECT_EQ(ps.ParticleCount(), 42); // nobody is older than 0.3 s yet
    // This brings the clock to about 0.7 s, past the 0.5 s duration: a system that does not loop
    // has stopped emitting, while particles with longer lifetimes are still in the air.
    Run(ps, 0.4f);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsAlive());
    Run(ps, 0.75f); // 1.05 s after the second burst
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Particles, LoopingKeepsEmittingEveryCycle)
{
    ParticleSystem& bursting = Make();
    ParticleSystem& streaming = Make();
    for (ParticleSystem* ps : {&bursting, &streaming})
    {
        ps->duration = 0.5f;
        ps->startLifetime = 0.2f;
    }
    bursting.bursts = {{0.1f, 5}};
    streaming.rateOverTime = 30.0f;
    bursting.Play();
    streaming.Play();
    int bursts = 0;
    for (int frame = 0; frame < 60 * 5; ++frame)
    {
        // A burst at 0.1 s has died out by about 0.3 s, well before the next at 0.6 s. Births and
        // deaths therefore never share a frame, and a rise of exactly 5 marks one burst.
        const int before = bursting.ParticleCount();
        bursting.Simulate(1.0f / 60.0f);
        streaming.Simulate(1.0f / 60.0f);
        if (bursting.ParticleCount() == before + 5) ++bursts;
    }
    EXPECT_EQ(bursts, 10); // once per half-second cycle
    EXPECT_TRUE(bursting.IsEmitting());
    // A steady stream: 30/s living 0.2 s keeps about six in the air, cycle after cycle.
    EXPECT_GE(streaming.ParticleCount(), 5);
    EXPECT_LE(streaming.ParticleCount(), 7);
}

TEST_F(Particles, TheCapHoldsWithoutRegrowingStorage)
{
    ParticleSystem& ps = Make();
    ps.maxParticles = 16;
    ps.startLifetime = 10.0f;
    ps.Emit(100);
    EXPECT_EQ(ps.ParticleCount(), 16);
    // The system is already full here, so a changed data pointer after the flood of 10000
    // particles per second would mean the storage had been reallocated.
    const Particle* storage = ps.Particles().data();
    ps.rateOverTime = 10000.0f;
    ps.Play();
    Run(ps, 1.0f);
    EXPECT_EQ(ps.ParticleCount(), 16);
    EXPECT_EQ(ps.Particles().data(), storage);
}

TEST_F(Particles, StopKeepsOrClearsParticles)
{
    ParticleSystem& ps = Make();
    ps.startLifetime = 5.0f;
    ps.rateOverTime = 50.0f;
    ps.Play();
    Run(ps, 0.5f);
    // About 25 particles exist after 0.5 s at 50 per second. All of them live 5 s, so the count
    // must stay the same through the next half second once emission has stopped.
    const int alive = ps.ParticleCount();
    ASSERT_GT(alive, 10);
    ps.Stop();
    Run(ps, 0.5f);
    EXPECT_EQ(ps.ParticleCount(), alive);
    EXPECT_TRUE(ps.IsAlive());
    ps.Stop(true);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Particles, SameSeedSameSparks)
{
    auto positions = [&](std::uint64_t seed)
    {
        ParticleSystem& ps = f.Make("seeded").AddComponent<ParticleSystem>();
        ps.Reseed(seed);
        ps.Stop(true);
        ps.shape = EmitterShape::Circle;
        ps.radius = 1.0f;
        ps.startSpeed = {1.0f, 3.0f};
        ps.Emit(20);
        ps.Simulate(0.5f);
        std::vector<float> out;
        // Weighting y by 7 folds both coordinates into one number while keeping swapped x and y
        // values distinguishable.
        for (const Particle& p : ps.Particles())
            out.push_back(p.position.x + 7.0f * p.position.y);
        return out;
    };
    EXPECT_EQ(positions(42), positions(42));
    EXPECT_NE(positions(42), positions(43));
}

TEST_F(Particles, WorldSpaceStaysBehindLocalSpaceFollows)
{
    ParticleSystem& world = Make({0, 0});
    ParticleSystem& local = Make({0, 0});
    local.worldSpace = false;
    for (ParticleSystem* ps : {&world, &local})
    {
        ps->shape = EmitterShape::Point;
        ps->startSpeed = 0.0f;
        ps->startLifetime = 5.0f;
        ps->Emit(1);
        // The emitter moves only after its particle exists. With zero start speed, any change in
        // the stored position could come only from the way the move is handled.
        ps->GetTransform().SetPosition({4, 0, 0});
        ps->Simulate(0.1f);
    }
    EXPECT_EQ(world.Particles()[0].position, Vector2(0, 0));
    EXPECT_EQ(local.Particles()[0].position, Vector2(0, 0)); // local: drawn at the emitter, now at x = 4
}

TEST_F(Particles, WorldSpaceStartSizeAndSpeedFollowTheLossyScale)
{
    struct Case
    {
        Vector3 parentScale, ownScale;
        bool worldSpace;
        float factor; // expected on size and speed in simulation space
    };
    // The factor is the square root of |x * y| of the combined scale: {2, 8} gives sqrt(16) = 4
    // where a plain average would give 5, and a zero on one axis gives 0. The z scale plays no
    // part.
    const Case cases[] = {
        {{1, 1, 1}, {1, 1, 1}, true, 1.0f}, {{2, 2, 1}, {1.5f, 1.5f, 1}, true, 3.0f},
        {{1, 1, 1}, {2, 8, 1}, true, 4.0f}, {{-2, 2, 1}, {1, 1, 1}, true, 2.0f}, // mirrored: still 2
        {{1, 1, 1}, {0, 3, 1}, true, 0.0f}, {{2, 2, 1}, {1, 1, 1}, false, 1.0f}, // local: drawing scales
    };
    auto burst = [&](const Case& c)
    {
        GameObject& parent = f.Make("parent");
        parent.GetTransform().SetLocalScale(c.parentScale);
        ParticleSystem& ps = f.Make("sparks", {}, &parent).AddComponent<ParticleSystem>();
        ps.GetTransform().SetLocalScale(c.ownScale);
        ps.worldSpace = c.worldSpace;
        ps.Stop(true);
        // The same seed before each Emit gives particle i the same random size and speed in every
        // case, which is what allows the comparison by index with the unscaled run.
        ps.Reseed(7);
        ps.shape = EmitterShape::Point;
        ps.startSize = {0.1f, 0.4f};
        ps.startSpeed = {1.0f, 3.0f};
        ps.Emit(8);
        // Returns a copy, so the baseline stays valid whatever later happens to the system it came
        // from.
        return std::vector<Particle>(ps.Particles().begin(), ps.Particles().end());
    };
    const std::vector<Particle> plain = burst(cases[0]);
    for (const Case& c : cases)
    {
        const std::vector<Particle> scaled = burst(c);
        ASSERT_EQ(scaled.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i)
        {
            EXPECT_NEAR(scaled[i].size, plain[i].size * c.factor, 1e-4f) << c.factor;
            EXPECT_NEAR(scaled[i].velocity.Length(), plain[i].velocity.Length() * c.factor, 1e-4f)
                << c.factor;
        }
    }
}

TEST_F(Particles, GravityAndConeShapeTheFlight)
{
    ParticleSystem& ps = Make();
    ps.shape = EmitterShape::Cone;
    ps.coneAngle = 10.0f;
    ps.startSpeed = 5.0f;
    ps.startLifetime = 5.0f;
    ps.gravityModifier = 1.0f;
    ps.GetTransform().SetLocalEulerAngles({0, 0, -90}); // local up points along +x
    ps.Emit(50);
    for (const Particle& p : ps.Particles())
    {
        // The cone angle is measured from the axis to the edge, and the extra half degree is
        // tolerance. At speed 5 the bounds are about 4.92 along x and 0.91 across it.
        EXPECT_GT(p.velocity.x, 5.0f * std::cos(10.5f * Mathf::Deg2Rad));
        EXPECT_LT(std::fabs(p.velocity.y), 5.0f * std::sin(10.5f * Mathf::Deg2Rad));
    }
    ps.Simulate(1.0f);
    for (const Particle& p : ps.Particles())
        EXPECT_LT(p.velocity.y, -9.0f);
}

TEST_F(Particles, RunOnScaledTimeUnlessToldOtherwise)
{
    ParticleSystem& scaled = Make();
    ParticleSystem& unscaled = Make();
    unscaled.useUnscaledTime = true;
    for (ParticleSystem* ps : {&scaled, &unscaled})
    {
        ps->rateOverTime = 60.0f;
        ps->Play();
    }
    // Whole frames are needed here, since Simulate takes its step from the caller and would bypass
    // the choice of clock. Thirty frames are 0.5 s of unscaled time, or about 30 particles at 60
    // per second; 25 leaves some margin.
    f.time.SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i)
        f.Frame();
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_GE(unscaled.ParticleCount(), 25);
}

TEST_F(Particles, DrawAsOneBatchedItem)
{
    ParticleSystem& ps = Make();
    ps.startLifetime = 5.0f;
    ps.colorOverLifetimeEnabled = true;
    ps.colorOverLifetime = ColorGradient::Blend(Color::Hex(0xFFF4B0), Color::Hex(0xFFB23F).WithAlpha(0));
    ps.sizeOverLifetimeEnabled = true;
    ps.sizeOverLifetime = Curve::Linear(1.0f, 0.2f);
    ps.Emit(200);
    f.Frame();
    EXPECT_EQ(f.render->LastStats().items, 1u);
    EXPECT_EQ(f.render->LastStats().drawCalls, 1u);
    // Each particle is a quad of two triangles, so 200 give 400. Fading colour and shrinking size
    // must not split the batch.
    EXPECT_EQ(f.render->LastStats().triangles, 400u);
    EXPECT_EQ(f.null->Batches()[0].blend, BlendMode::Additive);
}

TEST(ParticleCurves, GradientAndCurveBlendBetweenKeys)
{
    ColorGradient g = ColorGradient::Blend(Color::Black(), Color::White());
    // This key arrives after those at 0 and 1 but belongs between them, so it has to be placed by
    // time. At 0.25 the result is then halfway from black to red, and times outside the keys hold
    // the end colours.
    g.AddKey(0.5f, Color(1, 0, 0));
    EXPECT_EQ(g.Evaluate(0.25f), Color(0.5f, 0, 0));
    EXPECT_EQ(g.Evaluate(-1.0f), Color::Black());
    EXPECT_EQ(g.Evaluate(2.0f), Color::White());
    Curve c = Curve::Linear(2.0f, 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 0.5f);
    // Two keys exist already, so ten more attempts make twelve; the count must stop at MaxKeys.
    for (int i = 0; i < 10; ++i)
        c.AddKey(0.05f * (i + 1), 1.0f);
    EXPECT_EQ(c.KeyCount(), Curve::MaxKeys);
}
