/*
 * Turns shake settings into an offset for a given progress. Make brings the settings into range,
 * and Offset blends linearly between the two waypoints around the progress. Waypoints are
 * recomputed on each call, so progress may jump in either direction.
 */
#include "platform/tween/ShakePath.h"

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
// Spreads neighbouring (seed, swing, channel) triples over the whole seed space before they seed the
// generator, whose first outputs for nearby seeds would otherwise look alike.
std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

constexpr std::int64_t MaxSwings = std::int64_t{1} << 40;
} // namespace

ShakePath ShakePath::Make(TweenValue strength, float seconds, int vibrato, float randomness, bool fadeOut,
                          std::uint64_t seed)
{
    ShakePath p;
    p.strength = strength;
    // With 0.0f as the first argument, max turns a NaN duration into 0. 10 swings per second over
    // 0.55 seconds floor to 5.
    const double wanted = std::floor(static_cast<double>(std::max(vibrato, 1)) * std::max(0.0f, seconds));
    // The cap is tested before the cast, because converting a double too large for the integer is
    // undefined.
    p.swings = wanted >= static_cast<double>(MaxSwings)
                   ? MaxSwings
                   : std::max<std::int64_t>(2, static_cast<std::int64_t>(wanted));
    p.randomness = std::isnan(randomness) ? 0.0f : Mathf::Clamp(randomness, 0.0f, 180.0f);
    p.fadeOut = fadeOut;
    p.seed = seed;
    return p;
}

TweenValue ShakePath::Waypoint(std::int64_t index) const
{
    TweenValue w;
    if (index < 0 || index >= swings - 1) return w; // the start and the last swing are the rest value
    // With 5 swings, waypoints 0 to 3 fade by 1, 0.75, 0.5 and 0.25.
    const double fade = fadeOut ? 1.0 - static_cast<double>(index) / static_cast<double>(swings - 1) : 1.0;
    const double side = (index & 1) ? -1.0 : 1.0;
    for (int c = 0; c < 4; ++c)
    {
        if (strength.v[c] == 0) continue;
        Random random(
            Mix(seed ^ Mix(static_cast<std::uint64_t>(index) * 4u + static_cast<std::uint64_t>(c))));
        // Up to 90 degrees the cosine only shortens a swing; beyond that it can turn negative and
        // flip its side.
        const double jitter = random.Range(-randomness, randomness) * Mathf::Deg2Rad;
        w.v[c] = strength.v[c] * fade * side * std::cos(jitter);
    }
    return w;
}

TweenValue ShakePath::Offset(double progress) const
{
    TweenValue out;
    if (swings <= 0 || !(progress > 0)) return out;
    const double x = std::min(progress, 1.0) * static_cast<double>(swings);
    // At progress 1, x equals swings; the cap keeps k on the last waypoint with u at 1, which is
    // rest.
    const std::int64_t k = std::min(static_cast<std::int64_t>(x), swings - 1);
    const double u = x - static_cast<double>(k);
    const TweenValue a = Waypoint(k - 1);
    const TweenValue b = Waypoint(k);
    for (int c = 0; c < 4; ++c)
        out.v[c] = a.v[c] + (b.v[c] - a.v[c]) * u;
    return out;
}

} // namespace Veltmoor::Platform
