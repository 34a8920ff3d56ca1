#pragma once
// A timeline an Animator plays in one of its states: keyframed properties (each written through its
// own setter, see AnimationBindings), tweens started at given times, and named events fired when the
// playhead passes their time. Clips are built in code, like the rest of the content:
//     AnimationClip open("Open");
//     open.Track<float>(AnimationBindings::Alpha(group), {{0, 0}, {0.25f, 1, Ease::OutQuad}})
//         .Track<Vector2>(AnimationBindings::Scale(panel), {{0, {0.8f, 0.8f}, Ease::OutBack}, {0.3f, {1,
//         1}}}) .AddEvent(0.3f, "Opened", [this] { ActivateSecondChance(); });
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace Veltmoor::Platform
{

class TweenManager;

template <typename T> struct Keyframe
{
    float time = 0.0f;
    T value{};
    /// The shape of the way from this key to the next.
    Ease ease = Ease::Linear;
    /// Keeps this value until the next key instead of blending (switches, visibility).
    bool hold = false;
};

class AnimationClip
{
public:
    using TweenStarter = std::function<Tween(TweenManager&)>;

    explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    /// Seconds; the latest key, tween start or event unless set (negative reads as automatic).
    float Length() const;
    AnimationClip& SetLength(float seconds);
    bool Loops() const { return loop_; }
    AnimationClip& SetLoop(bool loop);

    /// A property curve of float, Vector2, Vector3 or Color keys (sorted by time here).
    template <typename T>
    AnimationClip& Track(std::function<void(T)> setter, std::initializer_list<Keyframe<T>> keys);
    /// Starts a tween when the playhead reaches `time`; the animator kills it when it leaves the state,
    /// and runs it on real time when the animator does.
    AnimationClip& AddTween(float time, TweenStarter start);
    /// Fires `name` (and `callback`, if any) when the playhead passes `time`; an event at or past the
    /// end fires as the clip ends.
    AnimationClip& AddEvent(float time, std::string name, std::function<void()> callback = {});

    /// Writes every track's value at `time` (seconds, clamped to the clip).
    void Sample(float time) const;

    struct TimedTween
    {
        float time;
        TweenStarter start;
    };
    struct TimedEvent
    {
        float time;
        std::string name;
        std::function<void()> callback;
    };
    const std::vector<TimedTween>& Tweens() const { return tweens_; }
    const std::vector<TimedEvent>& Events() const { return events_; }
    std::size_t TrackCount() const { return tracks_.size(); }

private:
    struct Curve
    {
        std::vector<float> times;
        std::vector<TweenValue> values;
        std::vector<Ease> eases;
        std::vector<bool> holds;
        std::function<void(const TweenValue&)> write;
        TweenValue At(float time) const;
    };
    void AddCurve(Curve curve);

    std::string name_;
    float length_ = -1.0f;
    bool loop_ = false;
    std::vector<Curve> tracks_;
    std::vector<TimedTween> tweens_;
    std::vector<TimedEvent> events_;
};

template <typename T>
AnimationClip& AnimationClip::Track(std::function<void(T)> setter, std::initializer_list<Keyframe<T>> keys)
{
    Curve curve;
    for (const Keyframe<T>& k : keys)
    {
        curve.times.push_back(k.time);
        curve.values.push_back(TweenTraits<T>::Pack(k.value));
        curve.eases.push_back(k.ease);
        curve.holds.push_back(k.hold);
    }
    curve.write = [s = std::move(setter)](const TweenValue& v)
    {
        if (s) s(TweenTraits<T>::Unpack(v));
    };
    AddCurve(std::move(curve));
    return *this;
}

} // namespace Veltmoor::Platform
