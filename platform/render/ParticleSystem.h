#pragma once
// Sparks, coin bursts, dust and smoke in the world: emits particles over time and in bursts from a point,
// circle, box or cone, moves them (speed, gravity, drag, spin) and draws them as textured quads in one
// batched item, tinted and sized over their life. The settings are its public fields (ParticleSettings,
// in world units, scaled by the transform's lossy scale); the pool of `maxParticles` is made once and
// emitting past the cap is dropped. Runs on scaled time unless told otherwise; random choices come from its
// own seed.
#include "platform/render/ParticleSettings.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <span>

namespace Veltmoor::Platform
{

class ParticleSystem : public Renderer, public ParticleSettings
{
public:
    /// Additive glow particles by default; set `blend` and the material's texture for other looks.
    ParticleSystem();

    /// Multiplies world gravity (9.81 units/s^2 down).
    float gravityModifier = 0.0f;

    /// Sets `seed` and restarts the random sequence from it (Awake does the same with `seed`).
    void Reseed(std::uint64_t newSeed);
    /// Starts (or restarts, when stopped) a cycle of emission. Existing particles live on.
    void Play() { simulation_.Play(); }
    /// Stops emitting; existing particles live out their lives unless `clear`.
    void Stop(bool clear = false) { simulation_.Stop(clear); }
    /// Removes every particle at once.
    void Clear() { simulation_.Clear(); }
    /// Spawns `count` particles now (cut at the cap), whether playing or not.
    void Emit(int count);
    /// Advances the simulation by `seconds` (negative reads as 0). Update calls this with the frame's
    /// time; tests and tools may call it directly.
    void Simulate(float seconds);

    bool IsEmitting() const { return simulation_.IsEmitting(); }
    /// True while particles are left or emission goes on.
    bool IsAlive() const { return simulation_.IsAlive(); }
    int ParticleCount() const { return simulation_.ParticleCount(); }
    /// Seconds into the current cycle.
    float CycleTime() const { return simulation_.CycleTime(); }
    /// In world units, or in the system's local space when not simulating in world space.
    std::span<const Particle> Particles() const { return simulation_.Particles(); }

    void Awake() override;
    void Update() override;
    void Submit(RenderSystem& system) override;

private:
    /// Where the shape's local space lies in simulation space. In world space it also scales the start
    /// size and speed of new particles by the transform's lossy scale (in local space the drawing does).
    Affine2 EmitterPlacement();

    ParticleSimulation simulation_{*this};
};

} // namespace Veltmoor::Platform
