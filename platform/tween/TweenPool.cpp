#include "platform/tween/TweenPool.h"

namespace Veltmoor::Platform
{

std::uint32_t TweenPool::Acquire()
{
    std::uint32_t slot;
    if (!free_.empty())
    {
        slot = free_.back();
        free_.pop_back();
    }
    else
    {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(NewSlot());
    }
    slots_[slot]->state = SlotState::Live;
    return slot;
}

std::unique_ptr<TweenSlot> TweenPool::NewSlot()
{
    // Records are reused for any kind of tween: one that turns into a short sequence (a recoil, a pop)
    // then finds room for its steps without reaching for the heap in play.
    auto slot = std::make_unique<TweenSlot>();
    slot->children.reserve(ReservedSequenceSteps);
    return slot;
}

void TweenPool::Reserve(std::size_t count)
{
    if (count <= slots_.size()) return;
    slots_.reserve(count);
    free_.reserve(count);
    dead_.reserve(count);
    while (slots_.size() < count)
    {
        free_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.push_back(NewSlot());
    }
}

TweenSlot* TweenPool::Resolve(TweenId id)
{
    if (id.slot >= slots_.size()) return nullptr;
    TweenSlot& s = *slots_[id.slot];
    return s.state == SlotState::Live && s.generation == id.generation ? &s : nullptr;
}

const TweenSlot* TweenPool::Resolve(TweenId id) const
{
    return const_cast<TweenPool*>(this)->Resolve(id);
}

void TweenPool::Kill(std::uint32_t slot)
{
    TweenSlot& s = *slots_[slot];
    if (s.state != SlotState::Live) return;
    s.state = SlotState::Dead;
    if (++s.generation == 0) s.generation = 1;
    dead_.push_back(slot);
    for (const SequenceChild& c : s.children)
        Kill(c.slot);
}

void TweenPool::Recycle()
{
    for (std::uint32_t slot : dead_)
    {
        slots_[slot]->Reset();
        free_.push_back(slot);
    }
    dead_.clear();
}

} // namespace Veltmoor::Platform
