#include "platform/render/ParticleSystem.h"

#include "platform/core/Mathf.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
constexpr float Gravity = 9.81f;
constexpr float MinDuration = 0.01f;
} // namespace

ParticleSystem::ParticleSystem()
{
    blend = BlendMode::Additive;
}

void ParticleSystem::Awake()
{
    random_.Seed(seed);
    EnsurePool();
    if (playOnAwake) Play();
}

void ParticleSystem::Reseed(std::uint64_t newSeed)
{
    seed = newSeed;
    random_.Seed(seed);
}

void ParticleSystem::EnsurePool()
{
    const auto wanted = static_cast<std::size_t>(std::max(maxParticles, 0));
    if (particles_.size() == wanted) return;
    particles_.resize(wanted);
    count_ = std::min(count_, static_cast<int>(wanted));
}

void ParticleSystem::Play()
{
    EnsurePool();
    if (emitting_) return;
    emitting_ = true;
    time_ = 0.0f;
    pending_ = 0.0f;
}

void ParticleSystem::Stop(bool clear)
{
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear()
{
    count_ = 0;
    EnsurePool();
}

void ParticleSystem::Emit(int count)
{
    EnsurePool();
    EmitCount(count, 0.0f);
}

void ParticleSystem::EmitCount(int count, float advance)
{
    for (int i = 0; i < count && count_ < static_cast<int>(particles_.size()); ++i)
        Spawn(advance);
}

void ParticleSystem::Spawn(float advance)
{
    Particle& p = particles_[count_++];
    Vector2 local, direction{0.0f, 1.0f};
    switch (shape)
    {
    case EmitterShape::Point:
        direction = Vector2{1.0f, 0.0f}.Rotated(random_.Range(0.0f, 360.0f));
        break;
    case EmitterShape::Circle:
    {
        direction = Vector2{1.0f, 0.0f}.Rotated(random_.Range(0.0f, 360.0f));
        local = direction * (radius * std::sqrt(random_.Value())); // uniform over the disc
        break;
    }
    case EmitterShape::Box:
        local = {random_.Range(-0.5f, 0.5f) * boxSize.x, random_.Range(-0.5f, 0.5f) * boxSize.y};
        break;
    case EmitterShape::Cone:
        local = {random_.Range(-0.5f, 0.5f) * radius, 0.0f};
        direction = direction.Rotated(random_.Range(-coneAngle, coneAngle));
        break;
    }
    const float speed = startSpeed.Sample(random_);
    p.age = 0.0f;
    p.lifetime = std::max(startLifetime.Sample(random_), 1e-3f);
    p.size = startSize.Sample(random_);
    p.rotation = startRotation.Sample(random_);
    p.angularVelocity = angularVelocity.Sample(random_);
    p.color = Color::Lerp(startColorA, startColorB, random_.Value());
    if (worldSpace)
    {
        const Affine2 m = WorldMatrix();
        p.position = m.Apply(local);
        p.velocity = m.ApplyVector(direction).Normalized() * speed;
    }
    else
    {
        p.position = local;
        p.velocity = direction * speed;
    }
    if (advance > 0.0f)
    {
        p.age = advance;
        p.velocity += Vector2{0.0f, -Gravity * gravityModifier} * advance;
        p.position += p.velocity * advance;
        p.rotation += p.angularVelocity * advance;
        if (p.age >= p.lifetime) --count_; // born and gone within the frame
    }
}

void ParticleSystem::EmitOverSpan(float from, float to, float after)
{
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && (b.time < to || (b.time == to && to >= std::max(duration, MinDuration))))
            EmitCount(b.count, to - b.time + after);
    pending_ += std::max(rateOverTime, 0.0f) * (to - from);
    const int whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    // Spread evenly over the span: the first is the oldest.
    for (int k = 0; k < whole; ++k)
        EmitCount(1,
                  (to - from) * (1.0f - (static_cast<float>(k) + 0.5f) / static_cast<float>(whole)) + after);
}

void ParticleSystem::Simulate(float seconds)
{
    if (!(seconds > 0.0f)) return;
    EnsurePool();
    const Vector2 gravity{0.0f, -Gravity * gravityModifier};
    for (int i = 0; i < count_;)
    {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime)
        {
            p = particles_[--count_]; // order does not matter: additive glow and small sprites
            continue;
        }
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
        ++i;
    }

    const float cycle = std::max(duration, MinDuration);
    float remaining = seconds;
    while (emitting_ && remaining > 0.0f)
    {
        const float step = std::min(remaining, cycle - time_);
        remaining -= step;
        EmitOverSpan(time_, time_ + step, remaining);
        time_ += step;
        if (time_ >= cycle)
        {
            if (looping)
                time_ = 0.0f;
            else
            {
                time_ = cycle;
                emitting_ = false;
            }
        }
    }
}

void ParticleSystem::Update()
{
    const Time& time = GetTime();
    Simulate(useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void ParticleSystem::Submit(RenderSystem& system)
{
    if (count_ == 0) return;
    const TextureId texture =
        material.mainTexture != NoTexture ? material.mainTexture : system.Textures().Glow();
    const Affine2 m = worldSpace ? Affine2::Identity() : WorldMatrix();
    const float scale = worldSpace ? 1.0f : m.MeanScale();
    const float spin = worldSpace ? 0.0f : GetTransform().Angle();
    MeshWriter w = system.Draws().Begin(StateFor(texture));
    w.Reserve(static_cast<std::size_t>(count_) * 4, static_cast<std::size_t>(count_) * 6);
    for (int i = 0; i < count_; ++i)
    {
        const Particle& p = particles_[i];
        const float t = p.age / p.lifetime;
        Color c = p.color * material.color;
        if (colorOverLifetimeEnabled) c = c * colorOverLifetime.Evaluate(t);
        float half = p.size * 0.5f * scale;
        if (sizeOverLifetimeEnabled) half *= sizeOverLifetime.Evaluate(t);
        if (half <= 0.0f || c.a <= 0.0f) continue;
        const Vector2 centre = m.Apply(p.position);
        const Vector2 right = Vector2{half, 0.0f}.Rotated(p.rotation + spin);
        const Vector2 up{-right.y, right.x};
        const int a = w.AddVertex(centre - right + up, c, {0, 0});
        const int b = w.AddVertex(centre + right + up, c, {1, 0});
        const int d = w.AddVertex(centre + right - up, c, {1, 1});
        const int e = w.AddVertex(centre - right - up, c, {0, 1});
        w.AddQuad(a, b, d, e);
    }
    SubmitEmission(system, texture);
}

} // namespace Veltmoor::Platform
