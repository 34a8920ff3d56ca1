#pragma once
// What a particle effect looks like and how it emits: the plain parameters shared by the world's
// ParticleSystem and the UI's UiParticles, read by the ParticleSimulation both of them drive. Units are
// the driving component's: world units for the world, canvas reference units for the UI.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/ColorGradient.h"
#include "platform/render/Curve.h"
#include "platform/render/MinMax.h"

#include <cstdint>
#include <vector>

namespace Veltmoor::Platform
{

struct ParticleBurst
{
    /// Seconds into each cycle, in 0..duration (a burst at the very end of a looping cycle fires once,
    /// as the cycle ends).
    float time = 0.0f;
    int count = 10;
};

enum class EmitterShape : unsigned char
{
    Point,  ///< from the centre in every direction
    Circle, ///< from inside `radius`, outwards
    Box,    ///< from inside `boxSize`, along the local up
    Cone    ///< from a base `radius` wide, along local up spread by `coneAngle`
};

struct ParticleSettings
{
    // Main.
    /// Seconds of one emission cycle (at least 0.01).
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    /// Simulate on real time, so the effect keeps running while the game is paused.
    bool useUnscaledTime = false;
    /// Particles stay where they were born when the emitter moves; otherwise they move with it.
    bool worldSpace = true;
    MinMax startLifetime{1.0f};
    MinMax startSpeed{2.0f};
    /// The quad's height at birth; its width is this times `aspect`.
    MinMax startSize{0.2f};
    MinMax startRotation{0.0f};
    MinMax angularVelocity{0.0f};
    /// Each particle's colour is picked between these two...
    Color startColorA = Color::White();
    Color startColorB = Color::White();
    /// ...unless this holds colours: then it is one of them (confetti wants distinct colours, not blends).
    std::vector<Color> startColors;
    /// Width over height of every quad: 1 draws squares, 0.5 upright strips.
    float aspect = 1.0f;
    /// Air resistance, per second: with no other force the speed falls as e^(-drag * seconds); 0 is
    /// none. Lets light things like confetti settle into a steady drift instead of falling ever faster.
    float drag = 0.0f;
    /// The pool size; a change takes effect at the next Play, Clear or emission.
    int maxParticles = 256;
    std::uint64_t seed = 1;

    // Emission.
    /// Particles per second while emitting.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    // Shape.
    EmitterShape shape = EmitterShape::Cone;
    /// Circle radius, or the width of the cone's base (emitter units before scale).
    float radius = 0.0f;
    Vector2 boxSize{1.0f, 1.0f};
    /// Half-angle of the cone around the local up, in degrees.
    float coneAngle = 25.0f;

    // Over lifetime.
    bool colorOverLifetimeEnabled = false;
    ColorGradient colorOverLifetime;
    bool sizeOverLifetimeEnabled = false;
    Curve sizeOverLifetime;
};

} // namespace Veltmoor::Platform
