#pragma once
// What Tween and Sequence handles share: fluent settings and the controls of the tween they name.
// A handle is a generational id, cheap to copy and safe to keep: once its tween has ended (completed,
// killed, or its object destroyed) every call on it does nothing and every query answers "not active".
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"

#include <functional>

namespace Veltmoor::Platform
{

class TweenManager;

template <typename Self> class TweenOptions
{
public:
    /// The shape of each loop. `overshoot` is read by the Back eases.
    Self& SetEase(Ease ease, float overshoot = Easing::DefaultOvershoot);
    /// Seconds to wait before the first loop (not repeated by loops). Refused (logged) once the tween
    /// has begun or when it sits in a sequence. Negative or NaN reads as 0.
    Self& SetDelay(float seconds);
    /// Number of loops; -1 (any negative) loops until killed, 0 reads as 1. Refused (logged) inside a
    /// sequence, and set on a tween before it is appended to one.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// True: runs on real time, unaffected by the time scale (pauses, slow motion). Inside a sequence
    /// the sequence's clock counts.
    Self& SetUpdate(bool unscaledTime);
    /// The end value is an offset from the start value. Refused (logged) once the tween has begun.
    Self& SetRelative(bool relative = true);
    /// What KillTarget and IsTweening match; transform tweens start with their transform.
    Self& SetTarget(const void* target);
    /// The tween dies silently, without callbacks, when `owner` is destroyed; transform tweens are linked
    /// to their object from the start. Link getter/setter tweens to the object their functions touch.
    Self& SetLink(Handle<Object> owner);
    /// Runs once when the tween reaches its end (inside a looping sequence: each time it is passed).
    Self& OnComplete(std::function<void()> callback);
    /// Runs after every update that moved the tween.
    Self& OnUpdate(std::function<void()> callback);
    /// Runs when the tween ends for any reason but the loss of its object: completion, Kill, KillTarget.
    Self& OnKill(std::function<void()> callback);

    /// Ends the tween where it stands; with `complete` it first jumps to its end and runs OnComplete.
    /// Endless loops complete at the end of the loop they are in. Refused (logged) inside a sequence.
    void Kill(bool complete = false) const;
    /// Kill(true).
    void Complete() const { Kill(true); }
    /// Stops / resumes advancing. Refused (logged) inside a sequence.
    void Pause() const;
    void Play() const;

    /// Not yet ended.
    bool IsActive() const;
    /// Active and not paused (a tween in a sequence follows its sequence).
    bool IsPlaying() const;
    /// Seconds of one loop (a sequence: up to the end of its last item); 0 once ended.
    float Duration() const;
    /// Seconds since it began, delay included; 0 once ended.
    float Elapsed() const;

    TweenId Id() const { return id_; }
    /// The manager that made it (nullptr for an empty handle).
    const TweenManager* Owner() const { return manager_; }

protected:
    TweenOptions() = default;
    TweenOptions(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}

    TweenManager* manager_ = nullptr;
    TweenId id_;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

} // namespace Veltmoor::Platform
