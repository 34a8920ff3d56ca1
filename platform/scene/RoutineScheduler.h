#pragma once
// Runs the routines of a scene: resumes each whose wait is over, once per frame.
//
// Stopping is O(1) by id and O(routines of the owner) by owner; a resume costs O(1). A stopped routine's
// coroutine is destroyed at once, or, when a routine is running, as soon as none is; its place in the
// run order is reclaimed at the end of a routine phase once enough places are free.
#include "platform/scene/Routine.h"

#include <cstdint>
#include <vector>

namespace Veltmoor::Platform
{

class Component;

class RoutineScheduler
{
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    /// Destroys every routine left; stops and starts asked for meanwhile (by a routine's locals) do nothing.
    ~RoutineScheduler();

    /// Runs `routine` at once up to its first wait; returns its id, or 0 when it already finished.
    /// `frame` is the current frame number: a wait begun now counts from the next routine phase, even
    /// when this frame's routine phase has not run yet. `owner` (may be null) must call StopAll before
    /// it goes away.
    RoutineId Start(Component* owner, Routine routine, long long frame);
    /// Stops one routine; an id of a routine that ended, or 0, does nothing. Safe from anywhere, the
    /// destructor of a routine's local included.
    void Stop(RoutineId id);
    void StopAll(Component* owner);
    /// The routine phase of a frame: `frame` is the frame number, times in seconds.
    void Run(long long frame, float scaledDelta, float unscaledDelta);
    /// Routines started and not yet ended or stopped.
    std::size_t Count() const { return live_; }

private:
    static constexpr std::uint32_t NoSlot = UINT32_MAX;

    // The run order: routines in the order they started. A stopped entry stays (as a hole) until Compact.
    struct Entry
    {
        std::uint32_t slot;
        Routine::HandleType handle;
        bool stopped;
    };
    // Where a live routine's entry is, and its place in its owner's chain; ids name slots.
    struct Slot
    {
        std::uint32_t generation = 0;
        std::uint32_t entry = 0;
        Component* owner = nullptr;
        std::uint32_t previous = NoSlot;
        std::uint32_t next = NoSlot;
    };

    bool Ready(std::size_t index, float scaledDelta, float unscaledDelta);
    /// Resumes the entry; false when it finished or was stopped meanwhile.
    bool Resume(std::size_t index);
    void MarkStopped(std::size_t index);
    /// Destroys the coroutines of stopped routines, unless one is running or this is already doing it.
    void DestroyStopped();
    void Compact();
    std::size_t EntryOf(RoutineId id) const;

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::size_t> stopped_; // entries whose coroutine is still to be destroyed
    std::size_t live_ = 0;
    std::size_t holes_ = 0;
    long long frame_ = 0;
    int depth_ = 0;           // resumes on the stack
    bool destroying_ = false; // inside DestroyStopped
    bool closing_ = false;
};

} // namespace Veltmoor::Platform
