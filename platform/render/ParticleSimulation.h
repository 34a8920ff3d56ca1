#pragma once
// The simulation behind every particle effect, in whatever 2D space its owner works in: a pool of
// particles made once, emission over each cycle (rate and bursts) from the configured shape, motion under
// gravity and drag, and the look of each particle over its life. The world's ParticleSystem and the UI's
// UiParticles each own one and feed it their frame time, gravity and emitter placement.
#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/core/Vector2.h"
#include "platform/render/Affine2.h"
#include "platform/render/ParticleSettings.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Veltmoor::Platform
{

struct Particle
{
    Vector2 position;             ///< simulation space: where the owner emits into (world, canvas or local)
    Vector2 velocity;             ///< units per second
    float rotation = 0.0f;        ///< degrees
    float angularVelocity = 0.0f; ///< degrees per second
    float size = 0.0f;            ///< units at birth
    float age = 0.0f;             ///< seconds
    float lifetime = 1.0f;        ///< seconds
    Color color;                  ///< at birth
};

class ParticleSimulation
{
public:
    /// Reads `settings` at every call, so edits apply at once; they must outlive the simulation (the
    /// owning component holds both).
    explicit ParticleSimulation(const ParticleSettings& settings);
    ParticleSimulation(const ParticleSimulation&) = delete;
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;

    /// Multiplies the start size and start speed of particles born from now on (at least 0): a world-space
    /// emitter's scale, which its placement gives the shape but not the particles themselves.
    void SetStartScale(float scale) { startScale_ = scale > 0 ? scale : 0.0f; }
    float StartScale() const { return startScale_; }

    /// Restarts the random sequence from `seed`.
    void Reseed(std::uint64_t seed) { random_.Seed(seed); }
    /// Grows or shrinks the pool to `maxParticles` (dropping the newest past a smaller cap).
    void EnsurePool();
    /// Starts (or restarts, when stopped) a cycle of emission. Existing particles live on.
    void Play();
    /// Stops emitting; existing particles live out their lives unless `clear`.
    void Stop(bool clear = false);
    /// Removes every particle at once.
    void Clear();
    /// Spawns `count` particles now (cut at the cap), whether playing or not. `emitter` places the
    /// shape's local space into simulation space.
    void Emit(int count, const Affine2& emitter);
    /// Advances by `seconds` (negative or NaN reads as 0) under `gravity` (units per second², simulation
    /// space), spawning what the cycle owes from `emitter` as in Emit.
    void Simulate(float seconds, Vector2 gravity, const Affine2& emitter);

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

    /// How `p` looks at its age: its colour (times `tint`, with the colour over life) and the half width
    /// and half height of its quad in simulation units. False when it shows nothing (no size or alpha).
    bool Look(const Particle& p, Color tint, Color& color, Vector2& halfExtents) const;

private:
    /// Spawns one particle already `advance` seconds into its life, so a stream emitted within a long
    /// frame spreads out along its path instead of leaving the emitter in a clump.
    void Spawn(float advance, Vector2 gravity, const Affine2& emitter);
    void EmitCount(int count, float advance, Vector2 gravity, const Affine2& emitter);
    void EmitOverSpan(float from, float to, float after, Vector2 gravity, const Affine2& emitter);
    void Integrate(Particle& p, float seconds, Vector2 gravity) const;

    const ParticleSettings& settings_;
    Random random_;
    std::vector<Particle> particles_;
    int count_ = 0;
    bool emitting_ = false;
    float time_ = 0.0f;
    float pending_ = 0.0f; // fraction of a particle owed by the rate
    float startScale_ = 1.0f;
};

} // namespace Veltmoor::Platform
