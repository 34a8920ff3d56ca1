#include "platform/scene/RoutineScheduler.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Veltmoor::Platform
{

namespace
{
Routine::promise_type& Leaf(Routine::HandleType h)
{
    Routine::promise_type* p = &h.promise();
    while (p->child) p = &p->child.promise();
    return *p;
}

void ReportError(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        Log::Error("routine stopped by an exception: ", e.what());
    }
    catch (...)
    {
        Log::Error("routine stopped by an unknown exception");
    }
}
} // namespace

RoutineScheduler::~RoutineScheduler()
{
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineId RoutineScheduler::Start(const Component* owner, Routine routine, long long frame)
{
    auto handle = routine.Detach();
    if (!handle) return 0;
    frame_ = frame;
    handle.promise().frameClock = &frame_;
    entries_.push_back({nextId_++, owner, handle, false});
    // Resume through an index: the routine may start others and grow the vector.
    const std::size_t index = entries_.size() - 1;
    ++depth_;
    Entry copy = entries_[index];
    const bool alive = Resume(copy);
    --depth_;
    entries_[index].stopped = copy.stopped || !alive;
    const RoutineId id = entries_[index].id;
    Compact();
    return alive ? id : 0;
}

bool RoutineScheduler::Resume(Entry& e)
{
    const RoutineId previous = running_;
    running_ = e.id;
    Routine::promise_type& leaf = Leaf(e.handle);
    leaf.wait = Routine::WaitKind::None;
    std::coroutine_handle<Routine::promise_type>::from_promise(leaf).resume();
    running_ = previous;
    // A stop requested from inside the routine lands here, after it has suspended.
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
    const bool stoppedMeanwhile = it != entries_.end() && it->stopped;
    if (e.handle.done())
    {
        // Errors of a child surface in the parent; only the top one is reported.
        if (e.handle.promise().error) ReportError(e.handle.promise().error);
        e.stopped = true;
        return false;
    }
    if (stoppedMeanwhile)
    {
        e.stopped = true;
        return false;
    }
    return true;
}

bool RoutineScheduler::Ready(Routine::promise_type& leaf, float scaledDelta, float unscaledDelta)
{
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
        return !leaf.condition || leaf.condition();
    case Routine::WaitKind::Child:
        return false;
    }
    return false;
}

void RoutineScheduler::Run(long long frame, float scaledDelta, float unscaledDelta)
{
    frame_ = frame;
    ++depth_;
    const std::size_t count = entries_.size(); // routines started meanwhile wait for the next frame
    for (std::size_t i = 0; i < count; ++i)
    {
        if (entries_[i].stopped) continue;
        if (!Ready(Leaf(entries_[i].handle), scaledDelta, unscaledDelta)) continue;
        Entry copy = entries_[i];
        const bool alive = Resume(copy);
        if (!alive) entries_[i].stopped = true;
    }
    --depth_;
    Compact();
}

void RoutineScheduler::Stop(RoutineId id)
{
    for (auto& e : entries_)
        if (e.id == id) e.stopped = true;
    Compact();
}

void RoutineScheduler::StopAll(const Component* owner)
{
    for (auto& e : entries_)
        if (e.owner == owner) e.stopped = true;
    Compact();
}

std::size_t RoutineScheduler::Count() const
{
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Compact()
{
    // A coroutine must not be destroyed while it runs: wait until no resume is on the stack.
    if (depth_ > 0 || running_ != 0) return;
    for (auto& e : entries_)
        if (e.stopped && e.handle)
        {
            e.handle.destroy();
            e.handle = {};
        }
    std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
}

} // namespace Veltmoor::Platform
