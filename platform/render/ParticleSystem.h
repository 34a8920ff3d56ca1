#pragma once
// Sparks, coin bursts, dust and smoke: emits particles over time and in bursts from a point, circle,
// box or cone, moves them (speed, gravity, spin) and draws them as textured quads in one batched item,
// tinted and sized over their life. Storage is a pool of `maxParticles` made once; emitting past the
// cap is dropped. Runs on scaled time unless told otherwise; random choices come from its own seed.
#include "platform/core/Random.h"
#include "platform/render/ColorGradient.h"
#include "platform/render/Curve.h"
#include "platform/render/MinMax.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <span>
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

struct Particle
{
    Vector2 position;      ///< world units; in the system's local space when not simulating in world space
    Vector2 velocity;      ///< units per second
    float rotation = 0.0f; ///< degrees
    float angularVelocity = 0.0f; ///< degrees per second
    float size = 0.0f;            ///< world units at birth
    float age = 0.0f;             ///< seconds
    float lifetime = 1.0f;        ///< seconds
    Color color;                  ///< at birth
};

class ParticleSystem : public Renderer
{
public:
    /// Additive glow particles by default; set `blend` and the material's texture for other looks.
    ParticleSystem();

    // Main.
    /// Seconds of one emission cycle (at least 0.01).
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    /// Simulate on real time, so the system keeps running while the game is paused.
    bool useUnscaledTime = false;
    /// Particles stay where they were born when the system moves; otherwise they move with it.
    bool worldSpace = true;
    MinMax startLifetime{1.0f};
    MinMax startSpeed{2.0f};
    MinMax startSize{0.2f};
    MinMax startRotation{0.0f};
    MinMax angularVelocity{0.0f};
    /// Each particle's colour is picked between these two.
    Color startColorA = Color::White();
    Color startColorB = Color::White();
    /// Multiplies world gravity (9.81 units/s^2 down).
    float gravityModifier = 0.0f;
    /// The pool size; a change takes effect at the next Play, Clear or emission.
    int maxParticles = 256;
    std::uint64_t seed = 1;

    // Emission.
    /// Particles per second while emitting.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    // Shape.
    EmitterShape shape = EmitterShape::Cone;
    /// Circle radius, or the width of the cone's base (world units before scale).
    float radius = 0.0f;
    Vector2 boxSize{1.0f, 1.0f};
    /// Half-angle of the cone around the local up, in degrees.
    float coneAngle = 25.0f;

    // Over lifetime.
    bool colorOverLifetimeEnabled = false;
    ColorGradient colorOverLifetime;
    bool sizeOverLifetimeEnabled = false;
    Curve sizeOverLifetime;

    /// Sets `seed` and restarts the random sequence from it (Awake does the same with `seed`).
    void Reseed(std::uint64_t newSeed);
    /// Starts (or restarts, when stopped) a cycle of emission. Existing particles live on.
    void Play();
    /// Stops emitting; existing particles live out their lives unless `clear`.
    void Stop(bool clear = false);
    /// Removes every particle at once.
    void Clear();
    /// Spawns `count` particles now (cut at the cap), whether playing or not.
    void Emit(int count);
    /// Advances the simulation by `seconds` (negative reads as 0). Update calls this with the frame's
    /// time; tests and tools may call it directly.
    void Simulate(float seconds);

    bool IsEmitting() const { return emitting_; }
    /// True while particles are left or emission goes on.
    bool IsAlive() const { return emitting_ || count_ > 0; }
    int ParticleCount() const { return count_; }
    /// Seconds into the current cycle.
    float CycleTime() const { return time_; }
    std::span<const Particle> Particles() const
    {
        return {particles_.data(), static_cast<std::size_t>(count_)};
    }

    void Awake() override;
    void Update() override;
    void Submit(RenderSystem& system) override;

private:
    void EnsurePool();
    /// Spawns one particle already `advance` seconds into its life, so a stream emitted within a long
    /// frame spreads out along its path instead of leaving the emitter in a clump.
    void Spawn(float advance);
    void EmitCount(int count, float advance);
    void EmitOverSpan(float from, float to, float after);

    Random random_;
    std::vector<Particle> particles_;
    int count_ = 0;
    bool emitting_ = false;
    float time_ = 0.0f;
    float pending_ = 0.0f; // fraction of a particle owed by the rate
};

} // namespace Veltmoor::Platform
