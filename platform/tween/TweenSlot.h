#pragma once
// One pooled tween record: what it animates, its timing and its play state. Internal to the tween
// library; everything else holds Tween or Sequence handles.
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/TweenValue.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Veltmoor::Platform
{

class Transform;

enum class TweenKind : std::uint8_t
{
    Property, // from → to on one property
    Shake,    // rest value plus a shake path
    Interval, // time only (delays, delayed calls, sequence callbacks)
    Sequence, // drives its children
};

enum class TweenProperty : std::uint8_t
{
    None,
    Custom, // through the getter / setter pair
    WorldPosition,
    LocalPosition,
    LocalScale,
    LocalEuler,
};

enum class SlotState : std::uint8_t
{
    Free,
    Live,
    Dead, // killed; recycled at the next safe point of the manager
};

inline constexpr std::uint32_t NoSlot = 0xFFFFFFFFu;

struct SequenceChild
{
    std::uint32_t slot;
    double start; // seconds into the sequence
    double span;  // the child's delay plus all its loops
};

struct TweenSlot
{
    std::uint32_t generation = 1;
    SlotState state = SlotState::Free;
    std::uint32_t parent = NoSlot; // the sequence that drives it

    TweenKind kind = TweenKind::Interval;
    TweenProperty property = TweenProperty::None;
    std::uint8_t channels = 0; // channels the property has
    std::uint8_t mask = 0;     // channels this tween writes; the others are left as they are

    double duration = 0; // one loop, seconds
    double delay = 0;
    int loops = 1; // negative: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float overshoot = Easing::DefaultOvershoot;
    bool unscaled = false;
    bool paused = false;
    bool relative = false;

    double position = 0;  // seconds since it began, delay included
    bool started = false; // start values captured
    bool completed = false;

    Transform* transform = nullptr;
    const void* target = nullptr; // what KillTarget matches
    Handle<Object> link;          // the tween dies with this object
    bool linked = false;

    TweenValue from, to;
    bool fixedFrom = false; // the start was given, not read
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
    ShakePath shake;

    std::vector<SequenceChild> children; // ordered by start; capacity kept across reuse
    double lastStart = 0;                // where Join places the next child
    long long prevLoop = 0;
    double prevLocal = 0;

    std::function<void()> onComplete, onUpdate, onKill;

    /// Back to a fresh record, keeping the generation and the children's capacity.
    void Reset()
    {
        const std::uint32_t keepGeneration = generation;
        std::vector<SequenceChild> keepChildren = std::move(children);
        keepChildren.clear();
        *this = TweenSlot{};
        generation = keepGeneration;
        children = std::move(keepChildren);
    }
};

} // namespace Veltmoor::Platform
