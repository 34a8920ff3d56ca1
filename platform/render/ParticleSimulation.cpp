/*
 * Keeps live particles packed at the front of a pool, with count_ marking where they end. Simulate
 * first ages and moves the particles already alive, then walks the emission cycle through the same
 * stretch of time, so newborns are not advanced twice. Each spawn is told how much of the frame
 * remains after its birth and is moved on by that much.
 */
#include "platform/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
// A looping cycle of zero length would take steps of zero and never use up the frame, so Simulate
// would not return.
constexpr float MinDuration = 0.01f;
} // namespace

ParticleSimulation::ParticleSimulation(const ParticleSettings& settings) : settings_(settings)
{
    Reseed(settings.seed);
}

void ParticleSimulation::EnsurePool()
{
    const auto wanted = static_cast<std::size_t>(std::max(settings_.maxParticles, 0));
    if (particles_.size() == wanted) return;
    // Shrinking cuts the tail of the pool, so count_ must follow or later loops would run past the
    // end.
    particles_.resize(wanted);
    count_ = std::min(count_, static_cast<int>(wanted));
}

void ParticleSimulation::Play()
{
    EnsurePool();
    // Calling this while already emitting leaves the cycle time and the owed fraction alone.
    if (emitting_) return;
    emitting_ = true;
    time_ = 0.0f;
    pending_ = 0.0f;
}

void ParticleSimulation::Stop(bool clear)
{
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSimulation::Clear()
{
    count_ = 0;
    EnsurePool();
}

void ParticleSimulation::Emit(int count, const Affine2& emitter)
{
    EnsurePool();
    EmitCount(count, 0.0f, {}, emitter);
}

void ParticleSimulation::EmitCount(int count, float advance, Vector2 gravity, const Affine2& emitter)
{
    // Counts attempts rather than survivors: Spawn may hand its slot straight back, and that
    // particle still uses up one of the `count`.
    for (int i = 0; i < count && count_ < static_cast<int>(particles_.size()); ++i)
        Spawn(advance, gravity, emitter);
}

void ParticleSimulation::Integrate(Particle& p, float seconds, Vector2 gravity) const
{
    const float k = settings_.drag;
    // The branch also avoids dividing by a zero drag. With drag 2 and gravity -10, a particle at
    // rest reaches about -4.3 after one second, on its way to a drift of -5.
    if (k > 0.0f)
    {
        // The exact answer of dv/dt = g - k v over the step, so the drift speed (g / k) and the slowing
        // are the same at any frame rate.
        const float keep = std::exp(-k * seconds);
        p.velocity = p.velocity * keep + gravity * ((1.0f - keep) / k);
    }
    else
        p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    p.rotation += p.angularVelocity * seconds;
}

void ParticleSimulation::Spawn(float advance, Vector2 gravity, const Affine2& emitter)
{
    const ParticleSettings& s = settings_;
    // Takes the slot after the last live particle without a check, so the caller must leave room,
    // as EmitCount does. The slot may hold a dead particle, so each field is set again below.
    Particle& p = particles_[count_++];
    Vector2 local, direction{0.0f, 1.0f};
    switch (s.shape)
    {
    case EmitterShape::Point:
        direction = Vector2{1.0f, 0.0f}.Rotated(random_.Range(0.0f, 360.0f));
        break;
    case EmitterShape::Circle:
    {
        direction = Vector2{1.0f, 0.0f}.Rotated(random_.Range(0.0f, 360.0f));
        // The square root offsets the larger area further out: a draw of 0.25 lands at half the
        // radius, and the disc inside that holds a quarter of the area.
        local = direction * (s.radius * std::sqrt(random_.Value())); // uniform over the disc
        break;
    }
    case EmitterShape::Box:
        local = {random_.Range(-0.5f, 0.5f) * s.boxSize.x, random_.Range(-0.5f, 0.5f) * s.boxSize.y};
        break;
    case EmitterShape::Cone:
        local = {random_.Range(-0.5f, 0.5f) * s.radius, 0.0f};
        direction = direction.Rotated(random_.Range(-s.coneAngle, s.coneAngle));
        break;
    }
    const float speed = s.startSpeed.Sample(random_) * startScale_;
    p.age = 0.0f;
    // The floor keeps Look from dividing by a zero lifetime.
    p.lifetime = std::max(s.startLifetime.Sample(random_), 1e-3f);
    p.size = s.startSize.Sample(random_) * startScale_;
    p.rotation = s.startRotation.Sample(random_);
    p.angularVelocity = s.angularVelocity.Sample(random_);
    if (s.startColors.empty())
        p.color = Color::Lerp(s.startColorA, s.startColorB, random_.Value());
    else
        p.color =
            s.startColors[static_cast<std::size_t>(random_.Range(0, static_cast<int>(s.startColors.size())))];
    p.position = emitter.Apply(local);
    // A turned or unevenly scaled emitter bends the direction; only the start scale changes the speed.
    p.velocity =
        emitter.IsTranslationOnly() ? direction * speed : emitter.ApplyVector(direction).Normalized() * speed;
    if (advance > 0.0f)
    {
        p.age = advance;
        Integrate(p, advance, gravity);
        if (p.age >= p.lifetime) --count_; // born and gone within the frame
    }
}

// `from` and `to` are cycle times and `after` is the frame time left beyond `to`, so a birth at
// time x is to - x + after seconds old when the frame ends. Two rate particles over a 0.1 s span
// with nothing after it start 0.075 and 0.025 s old.
void ParticleSimulation::EmitOverSpan(float from, float to, float after, Vector2 gravity,
                                      const Affine2& emitter)
{
    // The span includes its start but not its end, so a burst on the border of two steps fires
    // only in the later one. The cycle's end has no later step, hence the exception.
    for (const ParticleBurst& b : settings_.bursts)
        if (b.time >= from &&
            (b.time < to || (b.time == to && to >= std::max(settings_.duration, MinDuration))))
            EmitCount(b.count, to - b.time + after, gravity, emitter);
    // Fractions carry over between frames: at rate 10 and 0.016 s steps, 0.16 is added each time,
    // so the seventh step emits one and keeps 0.12.
    pending_ += std::max(settings_.rateOverTime, 0.0f) * (to - from);
    const int whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    // Spread evenly over the span: the first is the oldest.
    for (int k = 0; k < whole; ++k)
        EmitCount(1,
                  (to - from) * (1.0f - (static_cast<float>(k) + 0.5f) / static_cast<float>(whole)) + after,
                  gravity, emitter);
}

void ParticleSimulation::Simulate(float seconds, Vector2 gravity, const Affine2& emitter)
{
    // Written as a negated test so that NaN returns here too.
    if (!(seconds > 0.0f)) return;
    EnsurePool();
    for (int i = 0; i < count_;)
    {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime)
        {
            // The particle moved into this slot has not been aged yet, so i stays put and the next
            // pass handles it.
            p = particles_[--count_]; // order does not matter: additive glow and small sprites
            continue;
        }
        Integrate(p, seconds, gravity);
        ++i;
    }

    const float cycle = std::max(settings_.duration, MinDuration);
    float remaining = seconds;
    while (emitting_ && remaining > 0.0f)
    {
        // Steps stop at the cycle's end. With a cycle of 1, time_ at 0.9 and a 0.3 s frame, a
        // looping effect emits over 0.9 to 1 with 0.2 remaining, then over 0 to 0.2 of the next
        // cycle.
        const float step = std::min(remaining, cycle - time_);
        remaining -= step;
        EmitOverSpan(time_, time_ + step, remaining, gravity, emitter);
        time_ += step;
        if (time_ >= cycle)
        {
            if (settings_.looping)
                time_ = 0.0f;
            else
            {
                // CycleTime reads the full length until Play resets it, and clearing emitting_
                // drops the rest of the frame.
                time_ = cycle;
                emitting_ = false;
            }
        }
    }
}

bool ParticleSimulation::Look(const Particle& p, Color tint, Color& color, Vector2& halfExtents) const
{
    const float t = p.age / p.lifetime;
    color = p.color * tint;
    if (settings_.colorOverLifetimeEnabled) color = color * settings_.colorOverLifetime.Evaluate(t);
    float half = p.size * 0.5f;
    if (settings_.sizeOverLifetimeEnabled) half *= settings_.sizeOverLifetime.Evaluate(t);
    // Size is the height and aspect alters only the width: size 2 at aspect 0.5 gives half extents
    // of 0.5 and 1.
    halfExtents = {half * std::max(settings_.aspect, 0.0f), half};
    return half > 0.0f && halfExtents.x > 0.0f && color.a > 0.0f;
}

} // namespace Veltmoor::Platform
