/*
 * Drives a ParticleSimulation by hand, with no scene or component: fill in settings, emit one
 * batch, step the clock, read the particles back. The simulation reads the caller's settings
 * object live, so that object must outlive it, and the last aspect check relies on a later change
 * taking effect.
 */
#include "platform/render/ParticleSimulation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Veltmoor::Platform;

namespace
{
// A 100 s lifetime and a zero rate leave Emit as the only thing that changes the particle count
// here.
ParticleSettings Still()
{
    ParticleSettings s;
    s.shape = EmitterShape::Point;
    s.startLifetime = 100.0f;
    s.rateOverTime = 0.0f;
    return s;
}

void Advance(ParticleSimulation& sim, float seconds, Vector2 gravity)
{
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i)
        sim.Simulate(1.0f / 60.0f, gravity, Affine2::Identity());
}
} // namespace

TEST(ParticleSimulation, DragSlowsParticlesAndCapsTheirFall)
{
    struct Case
    {
        float drag, speed, seconds;
        Vector2 gravity;
        float expectedSpeed;
    };
    // In the last case gravity 1000 against drag 2 settles at 500; after 6 s the remaining gap is
    // about e^-12 of that, far inside the 0.1% tolerance.
    const Case cases[] = {
        {0.0f, 100.0f, 1.0f, {}, 100.0f},                     // no drag: nothing changes
        {2.0f, 100.0f, 1.0f, {}, 100.0f * std::exp(-2.0f)},   // speed decays as e^(-drag t)
        {2.0f, 0.0f, 6.0f, {0.0f, -1000.0f}, 1000.0f / 2.0f}, // a steady fall at gravity / drag
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.drag);
        ParticleSettings s = Still();
        s.drag = c.drag;
        s.startSpeed = c.speed;
        ParticleSimulation sim(s);
        sim.Emit(1, Affine2::Identity());
        Advance(sim, c.seconds, c.gravity);
        ASSERT_EQ(sim.ParticleCount(), 1);
        EXPECT_NEAR(sim.Particles()[0].velocity.Length(), c.expectedSpeed, c.expectedSpeed * 1e-3f);
    }
}

TEST(ParticleSimulation, APaletteGivesOnlyItsOwnColoursAndAspectShapesTheQuad)
{
    ParticleSettings s = Still();
    s.startColors = {Color::Hex(0xFFCC33), Color::Hex(0x3FCF6E), Color::Hex(0xFF5A6E)};
    s.startColorA = Color::Black(); // ignored while the palette holds colours
    s.startSize = 30.0f;
    s.aspect = 0.5f;
    ParticleSimulation sim(s);
    sim.Emit(200, Affine2::Identity());
    int seen[3] = {};
    for (const Particle& p : sim.Particles())
    {
        int match = -1;
        for (int i = 0; i < 3; ++i)
            if (p.color == s.startColors[static_cast<std::size_t>(i)]) match = i;
        ASSERT_GE(match, 0) << "a blended colour";
        ++seen[match];
    }
    for (int n : seen)
        EXPECT_GT(n, 30);

    Color c;
    Vector2 half;
    ASSERT_TRUE(sim.Look(sim.Particles()[0], Color(1, 1, 1, 0.5f), c, half));
    // Size 30 is the full height and aspect 0.5 makes the width 15, hence half extents of 7.5 and
    // 15.
    EXPECT_EQ(half, Vector2(7.5f, 15.0f));
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    s.aspect = 0.0f;
    EXPECT_FALSE(sim.Look(sim.Particles()[0], Color::White(), c, half)) << "a zero-width quad shows nothing";
}
