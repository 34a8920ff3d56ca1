/*
 * Joins the particle simulation to the scene: Update feeds it frame time, gravity and the
 * emitter's placement, and Submit turns each visible particle into a textured quad. The
 * transform's scale reaches a particle's size in one place per mode: at birth in world space, at
 * drawing in local space.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
constexpr float Gravity = 9.81f;
} // namespace

ParticleSystem::ParticleSystem()
{
    blend = BlendMode::Additive;
}

void ParticleSystem::Awake()
{
    // The simulation was first seeded during construction, from the default; this picks up a seed
    // set since then.
    simulation_.Reseed(seed);
    simulation_.EnsurePool();
    if (playOnAwake) Play();
}

void ParticleSystem::Reseed(std::uint64_t newSeed)
{
    seed = newSeed;
    simulation_.Reseed(seed);
}

Affine2 ParticleSystem::EmitterPlacement()
{
    if (!worldSpace)
    {
        // Clears a scale left from world-space use, which Submit would otherwise multiply by the
        // transform's scale again.
        simulation_.SetStartScale(1.0f);
        return Affine2::Identity();
    }
    const Affine2 world = WorldMatrix();
    simulation_.SetStartScale(world.MeanScale());
    return world;
}

void ParticleSystem::Emit(int count)
{
    simulation_.Emit(count, EmitterPlacement());
}

void ParticleSystem::Simulate(float seconds)
{
    simulation_.Simulate(seconds, {0.0f, -Gravity * gravityModifier}, EmitterPlacement());
}

void ParticleSystem::Update()
{
    const Time& time = GetTime();
    Simulate(useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void ParticleSystem::Submit(RenderSystem& system)
{
    const std::span<const Particle> particles = simulation_.Particles();
    if (particles.empty()) return;
    const TextureId texture =
        material.mainTexture != NoTexture ? material.mainTexture : system.Textures().Glow();
    // World-space particles already hold final positions; local ones take the transform's current
    // position, scale and angle here, so they follow it.
    const Affine2 m = worldSpace ? Affine2::Identity() : WorldMatrix();
    const float scale = worldSpace ? 1.0f : m.MeanScale();
    // Negated so NaN is turned away along with zero, before a draw item is opened.
    if (!(scale > 0.0f)) return;
    const float spin = worldSpace ? 0.0f : GetTransform().Angle();
    MeshWriter w = system.Draws().Begin(StateFor(texture));
    w.Reserve(particles.size() * 4, 0); // quads alone take no indices
    for (const Particle& p : particles)
    {
        Color c;
        Vector2 half;
        if (!simulation_.Look(p, material.color, c, half)) continue;
        const Vector2 centre = m.Apply(p.position);
        // One sine and cosine for both half-axes, and none for the many particles that never turn.
        const float angle = (p.rotation + spin) * 0.017453292519943295f;
        const float cosine = angle != 0.0f ? std::cos(angle) : 1.0f;
        const float sine = angle != 0.0f ? std::sin(angle) : 0.0f;
        // The half-axes of the turned quad: at 90 degrees, half extents of 1 and 2 give right (0,
        // 1) and up (-2, 0).
        const Vector2 right{half.x * scale * cosine, half.x * scale * sine};
        const Vector2 up{-half.y * scale * sine, half.y * scale * cosine};
        const Vertex v = Vertex::Make({}, c, {});
        // Corners run top left, top right, bottom right, bottom left before turning, with the
        // texture's v growing downwards.
        w.AddQuad(v.At(centre - right + up, {0, 0}), v.At(centre + right + up, {1, 0}),
                  v.At(centre + right - up, {1, 1}), v.At(centre - right - up, {0, 1}));
    }
    SubmitEmission(system, texture);
}

} // namespace Veltmoor::Platform
