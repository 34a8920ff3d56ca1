#pragma once
// The storage of every tween of a manager: records at stable addresses, reused through a free list, with
// killed records held back until the manager reaches a point where no callback of theirs can be running.
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenSlot.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Veltmoor::Platform
{

class TweenPool
{
public:
    /// A live record with default settings; allocates only when no recycled record is free.
    std::uint32_t Acquire();
    /// Adds free records until `count` exist, so that later tweens allocate nothing.
    void Reserve(std::size_t count);

    TweenSlot& operator[](std::uint32_t slot) { return *slots_[slot]; }
    const TweenSlot& operator[](std::uint32_t slot) const { return *slots_[slot]; }
    /// The live record `id` names, or nullptr when that tween has ended.
    TweenSlot* Resolve(TweenId id);
    const TweenSlot* Resolve(TweenId id) const;
    TweenId IdOf(std::uint32_t slot) const { return {slot, slots_[slot]->generation}; }
    bool IsLive(std::uint32_t slot, std::uint32_t generation) const
    {
        const TweenSlot& s = *slots_[slot];
        return s.state == SlotState::Live && s.generation == generation;
    }

    /// Ends the record and everything nested in it: their ids die at once, no callback runs.
    void Kill(std::uint32_t slot);
    /// Returns killed records to the free list and drops what they captured. Only call it where no
    /// callback of a tween is on the stack.
    void Recycle();
    bool HasDead() const { return !dead_.empty(); }

    std::size_t Size() const { return slots_.size(); }

private:
    static constexpr std::size_t ReservedSequenceSteps = 4;
    static std::unique_ptr<TweenSlot> NewSlot();

    std::vector<std::unique_ptr<TweenSlot>> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> dead_;
};

} // namespace Veltmoor::Platform
