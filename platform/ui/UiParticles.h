#pragma once
// Particles drawn as part of the UI (confetti over a win screen, sparkles on a button): a graphic that
// drives a ParticleSimulation and paints its quads into the canvas mesh at its place in the hierarchy, so
// they sit above what was drawn before them and below what comes after, clipped by masks and faded with
// canvas groups like any element. Touches pass through it.
//
// Units: the shape and emission point are in the element's local units (around its pivot); speeds and
// sizes in canvas reference units; `gravity` in canvas units per second², pulling towards the canvas's
// bottom. With `worldSpace` (the default) particles live in the canvas and stay where they were born
// when the element moves or scales; without it they live in the element's local space and follow it
// (then speeds, sizes and gravity are in its local units, which are canvas units at scale 1).
// Under a mask the UI system skips an element whose rectangle lies wholly outside it, so give the element
// a rectangle that covers where its particles fly.
#include "platform/render/ParticleSettings.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/TextureId.h"
#include "platform/ui/Graphic.h"

#include <cstdint>
#include <span>

namespace Veltmoor::Platform
{

class UiParticles final : public Graphic, public ParticleSettings
{
public:
    /// UI-sized defaults (24-unit quads at 300 units/s); not a raycast target.
    UiParticles();

    /// Canvas units per second² towards the bottom of the canvas (0: none; negative pulls up).
    float gravity = 0.0f;

    /// Draws each quad with `texture` (the glow for sparkles) tinted by the particle's colour; NoTexture
    /// (the default) draws flat quads, as confetti wants. Not owned.
    void SetTexture(TextureId texture) { texture_ = texture; }
    TextureId Texture() const { return texture_; }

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
    /// Advances by `seconds` (negative reads as 0). Update calls this with the frame's scaled or
    /// unscaled time; tests and tools may call it directly.
    void Simulate(float seconds);

    bool IsEmitting() const { return simulation_.IsEmitting(); }
    /// True while particles are left or emission goes on (not whether the component still exists).
    bool IsAlive() const { return simulation_.IsAlive(); }
    int ParticleCount() const { return simulation_.ParticleCount(); }
    /// Seconds into the current cycle.
    float CycleTime() const { return simulation_.CycleTime(); }
    /// Positions in canvas units (from the canvas's pivot) with `worldSpace`, else in local units.
    std::span<const Particle> Particles() const { return simulation_.Particles(); }

    void Paint(UiPainter& painter) override;
    /// None alive draw nothing, so an idle emitter leaves its canvas's kept triangles alone.
    bool Draws() const override { return simulation_.ParticleCount() > 0; }
    void Awake() override;
    void Update() override;

private:
    /// Where the shape's local space lies in simulation space: the element's place in its canvas, or
    /// nothing at all when the particles follow the element.
    Affine2 EmitterPlacement();
    /// Down the canvas in canvas units, or down the element in its own units.
    Vector2 GravityVector() const { return {0.0f, -gravity}; }

    ParticleSimulation simulation_{*this};
    TextureId texture_ = NoTexture;
};

} // namespace Veltmoor::Platform
