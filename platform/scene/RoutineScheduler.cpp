#include "platform/scene/RoutineScheduler.h"

#include "platform/core/Log.h"
#include "platform/scene/Component.h"

#include <exception>
#include <utility>

namespace Veltmoor::Platform
{

namespace
{
Routine::promise_type& Leaf(Routine::HandleType h)
{
    Routine::promise_type* p = &h.promise();
    while (p->child)
        p = &p->child.promise();
    return *p;
}

void ReportError(const std::exception_ptr& error, const char* what)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        Log::Error("routine stopped by an exception", what, ": ", e.what());
    }
    catch (...)
    {
        Log::Error("routine stopped by an unknown exception", what);
    }
}

// Counts a resume on the stack for as long as it lives, whatever leaves the scope.
struct DepthGuard
{
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

RoutineId IdOf(std::uint32_t slot, std::uint32_t generation)
{
    return (static_cast<RoutineId>(generation) << 32) | slot;
}
} // namespace

RoutineScheduler::~RoutineScheduler()
{
    // Owners are gone or going: their chains are not touched, and nothing new may start.
    closing_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].stopped)
        {
            entries_[i].stopped = true;
            stopped_.push_back(i);
        }
    depth_ = 0;
    destroying_ = false;
    DestroyStopped();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine, long long frame)
{
    if (closing_ || !routine.Valid()) return 0;
    if (depth_ == 0 && !destroying_) Compact();
    auto handle = routine.Detach();
    frame_ = frame;
    handle.promise().frameClock = &frame_;

    std::uint32_t slot;
    if (!freeSlots_.empty())
    {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    else
    {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    if (++s.generation == 0) s.generation = 1; // 0 would make id 0 possible
    s.entry = static_cast<std::uint32_t>(entries_.size());
    s.owner = owner;
    s.previous = NoSlot;
    s.next = NoSlot;
    if (owner)
    {
        s.next = owner->firstRoutine_;
        if (s.next != NoSlot) slots_[s.next].previous = slot;
        owner->firstRoutine_ = slot;
    }
    const RoutineId id = IdOf(slot, s.generation);
    entries_.push_back({slot, handle, false});
    ++live_;

    // Through the index: the routine may start others and grow the vector; nothing compacts meanwhile.
    const std::size_t index = entries_.size() - 1;
    bool alive;
    {
        DepthGuard guard(depth_);
        alive = Resume(index);
    }
    DestroyStopped();
    return alive ? id : 0;
}

bool RoutineScheduler::Resume(std::size_t index)
{
    const Routine::HandleType handle = entries_[index].handle;
    Routine::promise_type& leaf = Leaf(handle);
    leaf.wait = Routine::WaitKind::None;
    std::coroutine_handle<Routine::promise_type>::from_promise(leaf).resume();
    if (handle.done())
    {
        // Errors of a child surface in the parent; only the top one is reported.
        if (handle.promise().error) ReportError(handle.promise().error, "");
        MarkStopped(index);
        return false;
    }
    // A stop asked for from inside the routine has marked it; it is destroyed once nothing runs.
    return !entries_[index].stopped;
}

bool RoutineScheduler::Ready(std::size_t index, float scaledDelta, float unscaledDelta)
{
    Routine::promise_type& leaf = Leaf(entries_[index].handle);
    if (frame_ <= leaf.sinceFrame && leaf.wait != Routine::WaitKind::None) return false;
    switch (leaf.wait)
    {
    case Routine::WaitKind::None:
    case Routine::WaitKind::Frame:
        return true;
    case Routine::WaitKind::Scaled:
        leaf.remaining -= scaledDelta;
        return leaf.remaining <= 0;
    case Routine::WaitKind::Unscaled:
        leaf.remaining -= unscaledDelta;
        return leaf.remaining <= 0;
    case Routine::WaitKind::Condition:
        try
        {
            return !leaf.condition || leaf.condition();
        }
        catch (...)
        {
            // Runs outside the coroutine, but it is the routine's own code: same policy as its body.
            ReportError(std::current_exception(), " in its wait condition");
            MarkStopped(index);
            return false;
        }
    case Routine::WaitKind::Child:
        return false;
    }
    return false;
}

void RoutineScheduler::Run(long long frame, float scaledDelta, float unscaledDelta)
{
    frame_ = frame;
    {
        DepthGuard guard(depth_);
        const std::size_t count = entries_.size(); // routines started meanwhile wait for the next frame
        for (std::size_t i = 0; i < count; ++i)
        {
            if (entries_[i].stopped) continue;
            if (Ready(i, scaledDelta, unscaledDelta)) Resume(i);
        }
    }
    DestroyStopped();
    Compact();
}

std::size_t RoutineScheduler::EntryOf(RoutineId id) const
{
    const auto slot = static_cast<std::uint32_t>(id & 0xFFFFFFFFu);
    const auto generation = static_cast<std::uint32_t>(id >> 32);
    if (id == 0 || slot >= slots_.size() || slots_[slot].generation != generation) return SIZE_MAX;
    return slots_[slot].entry;
}

void RoutineScheduler::Stop(RoutineId id)
{
    if (closing_) return;
    const std::size_t index = EntryOf(id);
    if (index == SIZE_MAX) return;
    MarkStopped(index);
    DestroyStopped();
}

void RoutineScheduler::StopAll(Component* owner)
{
    if (closing_ || owner == nullptr) return;
    while (owner->firstRoutine_ != NoSlot)
        MarkStopped(slots_[owner->firstRoutine_].entry);
    DestroyStopped();
}

void RoutineScheduler::MarkStopped(std::size_t index)
{
    Entry& e = entries_[index];
    if (e.stopped) return;
    e.stopped = true;
    --live_;
    ++holes_;
    // The slot leaves its owner's chain and is free at once, so an old id can never reach a new routine.
    Slot& s = slots_[e.slot];
    if (s.owner)
    {
        if (s.previous != NoSlot)
            slots_[s.previous].next = s.next;
        else
            s.owner->firstRoutine_ = s.next;
        if (s.next != NoSlot) slots_[s.next].previous = s.previous;
    }
    if (++s.generation == 0) s.generation = 1;
    s.owner = nullptr;
    freeSlots_.push_back(e.slot);
    e.slot = NoSlot;
    stopped_.push_back(index);
}

void RoutineScheduler::DestroyStopped()
{
    // A coroutine must not be destroyed while any runs (it may be that one, or its caller). Destroying
    // one runs its locals' destructors, which may stop or start routines: those only queue here, and
    // the frame being destroyed is no longer reachable, so it can never be destroyed twice.
    if (depth_ > 0 || destroying_) return;
    destroying_ = true;
    while (!stopped_.empty())
    {
        const std::size_t index = stopped_.back();
        stopped_.pop_back();
        if (auto handle = std::exchange(entries_[index].handle, {})) handle.destroy();
    }
    destroying_ = false;
}

void RoutineScheduler::Compact()
{
    // Holes are skipped cheaply; closing them once a quarter of the order is holes keeps every stop
    // O(1) amortised and the run order as it was.
    if (depth_ > 0 || destroying_ || !stopped_.empty() || holes_ * 4 <= entries_.size()) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i)
    {
        if (entries_[i].stopped) continue;
        if (out != i) entries_[out] = entries_[i];
        slots_[entries_[out].slot].entry = static_cast<std::uint32_t>(out);
        ++out;
    }
    entries_.resize(out);
    holes_ = 0;
}

} // namespace Veltmoor::Platform
