#include "platform/render/ParticleSystem.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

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
    const Affine2 m = worldSpace ? Affine2::Identity() : WorldMatrix();
    const float scale = worldSpace ? 1.0f : m.MeanScale();
    if (!(scale > 0.0f)) return;
    const float spin = worldSpace ? 0.0f : GetTransform().Angle();
    MeshWriter w = system.Draws().Begin(StateFor(texture));
    w.Reserve(particles.size() * 4, particles.size() * 6);
    for (const Particle& p : particles)
    {
        Color c;
        Vector2 half;
        if (!simulation_.Look(p, material.color, c, half)) continue;
        const Vector2 centre = m.Apply(p.position);
        const Vector2 right = Vector2{half.x * scale, 0.0f}.Rotated(p.rotation + spin);
        const Vector2 up = Vector2{0.0f, half.y * scale}.Rotated(p.rotation + spin);
        const int a = w.AddVertex(centre - right + up, c, {0, 0});
        const int b = w.AddVertex(centre + right + up, c, {1, 0});
        const int d = w.AddVertex(centre + right - up, c, {1, 1});
        const int e = w.AddVertex(centre - right - up, c, {0, 1});
        w.AddQuad(a, b, d, e);
    }
    SubmitEmission(system, texture);
}

} // namespace Veltmoor::Platform
