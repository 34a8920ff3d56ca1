#pragma once
// A small state machine of animation clips: named states, transitions taken when a trigger is set or a
// boolean parameter has a given value (from one state or from any) or when a state's clip has played to
// its end, and clip events delivered as the playhead passes them. A trigger stays set until a transition
// uses it; a boolean keeps its value until set again (unset ones read false). Runs on scaled time, or on
// real time for screens shown while the game is frozen.
//
// Each frame: the first transition out of the current state whose trigger is set or whose boolean holds
// switches state first (one per frame; a boolean transition never re-enters the state it leads to, or it
// would restart that state every frame while the boolean holds);
// then the state's clip advances, its tweens start and its events fire in time order; a clip that has
// ended follows its exit transition. Entering a state samples its clip at 0 and fires its events at 0.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace Veltmoor::Platform
{

class Animator final : public Component
{
public:
    /// A state name that stands for every state in AddTransition.
    static constexpr std::string_view AnyState = "*";

    /// Adds (or replaces) state `name` playing `clip` at `speed` (at least 0). The first state added is
    /// the default one, entered when the animator first runs.
    void AddState(std::string name, AnimationClip clip, float speed = 1.0f);
    bool HasState(std::string_view name) const;
    /// Refused (logged) for an unknown state.
    void SetDefaultState(std::string_view name);

    /// From `from` (or AnyState) to `to` when `trigger` is set. Checked in the order added, those from
    /// the current state before those from any state.
    void AddTransition(std::string from, std::string to, std::string trigger);
    /// From `from` (or AnyState) to `to` while the boolean `parameter` equals `value`. Checked in the
    /// same order as trigger transitions, mixed with them.
    void AddBoolTransition(std::string from, std::string to, std::string parameter, bool value);
    /// From `from` to `to` once `from`'s clip has played to its end (not for looping clips).
    void AddExitTransition(std::string from, std::string to);

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    void SetBool(std::string_view parameter, bool value);
    /// False for a boolean never set.
    bool GetBool(std::string_view parameter) const;

    /// Enters `state` at once at `normalizedTime` (0..1 of its clip). Refused (logged) for an unknown state.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    /// The current state's name; empty before the first state is entered.
    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    /// 0..1 through the current clip (loops count up past 1).
    float NormalizedTime() const;
    /// True once a non-looping clip has reached its end and no exit transition led on.
    bool Finished() const { return finished_; }

    /// Real time instead of scaled time.
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    bool UnscaledTime() const { return unscaled_; }

    /// Every clip event, by name, after its own callback.
    Event<const std::string&>& OnClipEvent() { return onClipEvent_; }
    /// Raised with the new state's name whenever a state is entered.
    Event<const std::string&>& OnStateEntered() { return onStateEntered_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    /// Advances by `seconds` of animation time (Update calls it with the frame time).
    void Step(float seconds);

private:
    struct State
    {
        std::string name;
        AnimationClip clip;
        float speed;
    };
    enum class Condition : unsigned char
    {
        Trigger,
        Bool,
        Exit // at the end of `from`
    };
    struct Transition
    {
        std::string from, to;
        Condition condition;
        std::string parameter; // the trigger or the boolean
        bool value = true;     // what the boolean must be
    };
    struct BoolParameter
    {
        std::string name;
        bool value;
    };

    int Find(std::string_view name) const;
    void Enter(int state, float time);
    /// Fires events and starts tweens with times in (from, to], and at exactly 0 when `from` is negative.
    void Pass(float from, float to);
    /// Takes the first transition whose trigger or boolean holds; true when it did.
    bool TakeConditional();
    bool Holds(const Transition& t) const;
    void KillTweens();

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> triggers_;
    std::vector<BoolParameter> bools_;
    std::vector<Tween> running_;
    int default_ = -1;
    int current_ = -1;
    float time_ = 0.0f;
    bool finished_ = false;
    bool unscaled_ = false;
    unsigned entries_ = 0; // grows with every Enter, so a callback that switches state stops the old walk
    Event<const std::string&> onClipEvent_, onStateEntered_;
};

} // namespace Veltmoor::Platform
