/*
 * Keeps keys, tweens and events sorted by time and works out curve values. Tracks arrive through
 * AddCurve with their keys packed into four components, so one At can blend numbers, vectors and
 * colours alike. Sample only writes curves; starting tweens and firing events is left to the
 * Animator, which walks the sorted lists.
 */
#include "platform/ui/AnimationClip.h"

#include <algorithm>
#include <numeric>

namespace Veltmoor::Platform
{

float AnimationClip::Length() const
{
    // Negative means automatic: a last key at 0.3, a tween at 0.5 and an event at 0.4 give 0.5. A
    // tween counts by its start, not its duration.
    if (length_ >= 0) return length_;
    float end = 0.0f;
    for (const Curve& c : tracks_)
        if (!c.times.empty()) end = std::max(end, c.times.back());
    for (const TimedTween& t : tweens_)
        end = std::max(end, t.time);
    for (const TimedEvent& e : events_)
        end = std::max(end, e.time);
    return end;
}

AnimationClip& AnimationClip::SetLength(float seconds)
{
    length_ = seconds >= 0 ? seconds : -1.0f;
    return *this;
}

AnimationClip& AnimationClip::SetLoop(bool loop)
{
    loop_ = loop;
    return *this;
}

AnimationClip& AnimationClip::AddTween(float time, TweenStarter start)
{
    tweens_.push_back({std::max(0.0f, time), std::move(start)});
    // Stable, so tweens added for the same time start in the order they were added.
    std::stable_sort(tweens_.begin(), tweens_.end(),
                     [](const TimedTween& a, const TimedTween& b) { return a.time < b.time; });
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name, std::function<void()> callback)
{
    events_.push_back({std::max(0.0f, time), std::move(name), std::move(callback)});
    std::stable_sort(events_.begin(), events_.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.time < b.time; });
    return *this;
}

void AnimationClip::AddCurve(Curve curve)
{
    // At reads front() and back(), so a curve without keys must not reach tracks_.
    if (curve.times.empty()) return;
    // Keys may come in any order; curves are evaluated on them sorted.
    std::vector<std::size_t> order(curve.times.size());
    // Sorting indices rather than keys keeps the four parallel vectors lined up.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return curve.times[a] < curve.times[b]; });
    Curve sorted;
    sorted.write = std::move(curve.write);
    for (std::size_t i : order)
    {
        sorted.times.push_back(curve.times[i]);
        sorted.values.push_back(curve.values[i]);
        sorted.eases.push_back(curve.eases[i]);
        sorted.holds.push_back(curve.holds[i]);
    }
    tracks_.push_back(std::move(sorted));
}

TweenValue AnimationClip::Curve::At(float time) const
{
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();
    // The returns above leave a time strictly between the first and last key, so next and next - 1
    // both exist. With keys at 0 and 0.25, time 0.1 gives next = 1, k = 0 and 0.1 / 0.25 = 0.4 as
    // input to the ease.
    const auto next =
        static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const std::size_t k = next - 1;
    if (holds[k]) return values[k];
    const float span = times[next] - times[k];
    const float t = span > 0 ? Easing::Evaluate(eases[k], (time - times[k]) / span) : 1.0f;
    TweenValue out;
    for (int c = 0; c < 4; ++c)
        out.v[c] = values[k].v[c] + (values[next].v[c] - values[k].v[c]) * t;
    return out;
}

void AnimationClip::Sample(float time) const
{
    // Length() is never negative, as std::clamp needs here. A set length shorter than the last key
    // cuts the curves off there.
    time = std::clamp(time, 0.0f, Length());
    for (const Curve& c : tracks_)
        c.write(c.At(time));
}

} // namespace Veltmoor::Platform
