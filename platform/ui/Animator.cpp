/*
 * Plays one state at a time, kept as an index into states_. Step tests triggers and booleans,
 * moves the playhead, samples the clip and has Pass start tweens and fire events; every switch
 * goes through Enter, which kills the old state's tweens first. Callbacks may call Play in the
 * middle of this, so Enter, Pass and Step compare entries_ with the value they saw earlier and
 * stop once it has changed. New code that invokes a callback needs the same check before it
 * touches the playhead again.
 */
#include "platform/ui/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
// CurrentState returns a reference, so the empty name needs an object that outlives the call.
const std::string NoState;
}

void Animator::AddState(std::string name, AnimationClip clip, float speed)
{
    // Looked up before the name is moved from. A replaced state keeps its index, so default_ and
    // current_ stay valid; if it is playing, time_ carries over into the new clip.
    const int existing = Find(name);
    State s{std::move(name), std::move(clip), std::max(0.0f, speed)};
    if (existing >= 0)
        states_[static_cast<std::size_t>(existing)] = std::move(s);
    else
        states_.push_back(std::move(s));
    if (default_ < 0) default_ = 0;
}

bool Animator::HasState(std::string_view name) const
{
    return Find(name) >= 0;
}

int Animator::Find(std::string_view name) const
{
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::SetDefaultState(std::string_view name)
{
    const int s = Find(name);
    if (s < 0)
    {
        Log::Error("Animator '", GetGameObject().Name(), "': no state '", name, "' to make the default");
        return;
    }
    default_ = s;
}

void Animator::AddTransition(std::string from, std::string to, std::string trigger)
{
    transitions_.push_back({std::move(from), std::move(to), Condition::Trigger, std::move(trigger)});
}

void Animator::AddBoolTransition(std::string from, std::string to, std::string parameter, bool value)
{
    transitions_.push_back({std::move(from), std::move(to), Condition::Bool, std::move(parameter), value});
}

void Animator::AddExitTransition(std::string from, std::string to)
{
    transitions_.push_back({std::move(from), std::move(to), Condition::Exit, {}});
}

void Animator::SetTrigger(std::string_view trigger)
{
    if (!IsTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger)
{
    std::erase_if(triggers_, [&](const std::string& t) { return t == trigger; });
}

bool Animator::IsTriggerSet(std::string_view trigger) const
{
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

void Animator::SetBool(std::string_view parameter, bool value)
{
    for (BoolParameter& b : bools_)
        if (b.name == parameter)
        {
            b.value = value;
            return;
        }
    bools_.push_back({std::string(parameter), value});
}

bool Animator::GetBool(std::string_view parameter) const
{
    for (const BoolParameter& b : bools_)
        if (b.name == parameter) return b.value;
    return false;
}

const std::string& Animator::CurrentState() const
{
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : NoState;
}

float Animator::NormalizedTime() const
{
    if (current_ < 0) return 0.0f;
    const float length = states_[static_cast<std::size_t>(current_)].clip.Length();
    // A clip without length counts as fully played, which also avoids dividing by zero.
    return length > 0 ? time_ / length : 1.0f;
}

void Animator::Play(std::string_view state, float normalizedTime)
{
    const int s = Find(state);
    if (s < 0)
    {
        Log::Error("Animator '", GetGameObject().Name(), "': no state '", state, "' to play");
        return;
    }
    // 0.5 of a 2 second clip enters at 1 second.
    Enter(s, Mathf::Clamp01(normalizedTime) * states_[static_cast<std::size_t>(s)].clip.Length());
}

void Animator::Start()
{
    // A Play made before Start wins over the default state.
    if (current_ < 0 && default_ >= 0) Enter(default_, 0.0f);
}

void Animator::Update()
{
    Step(unscaled_ ? GetTime().UnscaledDeltaTime() : GetTime().DeltaTime());
}

void Animator::OnDisable()
{
    // current_ and time_ are kept, so later steps go on from the same point; tweens already passed
    // are not started again.
    KillTweens();
}

void Animator::KillTweens()
{
    for (const Tween& t : running_)
        t.Kill();
    running_.clear();
}

void Animator::Enter(int state, float time)
{
    KillTweens();
    current_ = state;
    time_ = time;
    finished_ = false;
    // A listener of onStateEntered_ may switch state, which runs a nested Enter. Going on after
    // that would pass this entry's time over the other state's clip.
    const unsigned entry = ++entries_;
    const State& s = states_[static_cast<std::size_t>(state)];
    s.clip.Sample(time);
    onStateEntered_.Invoke(s.name);
    if (entry != entries_) return;
    // Starting from -1 takes in everything from 0 up to and including time, so entering halfway
    // also fires the events before that point.
    Pass(-1.0f, time);
}

void Animator::Pass(float from, float to)
{
    const unsigned entry = entries_;
    const AnimationClip& clip = states_[static_cast<std::size_t>(current_)].clip;
    // Open at the start and closed at the end: steps 0 to 0.1 and 0.1 to 0.2 fire an event at 0.1
    // once, in the first.
    auto inside = [&](float t) { return (t > from && t <= to) || (from < 0 && t == 0); };
    // Tweens first: an event at the same moment may already look at what they move.
    if (TweenManager* tweens = GetScene().GetSystem<TweenManager>())
        for (const auto& t : clip.Tweens())
            if (inside(t.time) && t.start)
            {
                Tween tween = t.start(*tweens);
                if (unscaled_) tween.SetUpdate(true);
                running_.push_back(tween);
            }
    for (std::size_t i = 0; i < clip.Events().size(); ++i)
    {
        const AnimationClip::TimedEvent& e = clip.Events()[i];
        if (!inside(e.time)) continue;
        const std::string name = e.name; // the callback may replace the state and its clip
        if (e.callback) e.callback();
        if (entry != entries_) return;
        onClipEvent_.Invoke(name);
        if (entry != entries_) return;
    }
}

bool Animator::Holds(const Transition& t) const
{
    switch (t.condition)
    {
    case Condition::Trigger:
        return IsTriggerSet(t.parameter);
    case Condition::Bool:
        return GetBool(t.parameter) == t.value;
    case Condition::Exit:
        // Exit transitions are followed by Step when the clip ends, not here.
        break;
    }
    return false;
}

bool Animator::TakeConditional()
{
    if (current_ < 0 || transitions_.empty()) return false;
    const std::string& here = CurrentState();
    // The first pass takes transitions naming the current state, the second those from AnyState,
    // so a specific one wins even if added later.
    for (int pass = 0; pass < 2; ++pass)
        for (const Transition& t : transitions_)
        {
            const bool fromHere = pass == 0 ? t.from == here : t.from == AnyState;
            if (!fromHere || !Holds(t)) continue;
            const int target = Find(t.to);
            // Skipped before the trigger is used up, so the trigger stays set for another
            // transition.
            if (target < 0) continue;
            if (t.condition == Condition::Bool && target == current_) continue; // holds every frame
            // Cleared before Enter, so a trigger set again by a callback during entry is not lost.
            if (t.condition == Condition::Trigger) ResetTrigger(t.parameter);
            Enter(target, 0.0f);
            return true;
        }
    return false;
}

void Animator::Step(float seconds)
{
    if (current_ < 0)
    {
        if (default_ < 0) return;
        Enter(default_, 0.0f);
    }
    // Runs before the time check, so transitions are still taken while time stands still or after
    // the clip has finished.
    TakeConditional();
    if (current_ < 0 || finished_ || seconds <= 0) return;
    const State& s = states_[static_cast<std::size_t>(current_)];
    const float length = s.clip.Length();
    const float from = time_;
    float to = time_ + seconds * s.speed;
    if (to == from) return;
    const unsigned entry = entries_;
    // A looping clip of zero length would never use up the step, so it takes the path below and
    // finishes.
    if (s.clip.Loops() && length > 0)
    {
        float t = time_;
        float remaining = to - time_;
        // Each wrap passes the end of one loop and the start of the next; a huge step wraps only so often.
        for (int wraps = 0; t + remaining > length && wraps < 64; ++wraps)
        {
            // With length 1, time 0.9 and a step of 0.3, this passes 0.9 to 1, leaves 0.2, passes
            // the start at 0 and ends at 0.2.
            Pass(t, length);
            if (entry != entries_) return;
            remaining -= length - t;
            t = 0;
            Pass(-1.0f, 0.0f);
            if (entry != entries_) return;
        }
        remaining = std::fmod(remaining, length);
        Pass(t, t + remaining);
        // After a switch time_ belongs to the new state and must not be overwritten.
        if (entry != entries_) return;
        time_ = t + remaining;
        s.clip.Sample(time_);
        return;
    }
    to = std::min(to, length);
    // Time and curves are updated before Pass, so event callbacks see the pose of the new moment.
    time_ = to;
    s.clip.Sample(time_);
    Pass(from, to);
    if (entry != entries_ || to < length) return;
    // Only transitions naming this state count, not AnyState; one whose target is unknown gives
    // way to the next.
    for (const Transition& t : transitions_)
        if (t.from == s.name && t.condition == Condition::Exit)
            if (const int target = Find(t.to); target >= 0)
            {
                Enter(target, 0.0f);
                return;
            }
    // Stops further steps until Enter clears it.
    finished_ = true;
}

} // namespace Veltmoor::Platform
