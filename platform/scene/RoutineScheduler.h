#pragma once
// Runs the routines of a scene: resumes each whose wait is over, once per frame.
#include "platform/scene/ObjectRegistry.h"
#include "platform/scene/Routine.h"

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
    ~RoutineScheduler();

    /// Runs `routine` at once up to its first wait; returns its id, or 0 when it already finished.
    /// `frame` is the current frame number: a wait begun now counts from the next routine phase, even
    /// when this frame's routine phase has not run yet.
    RoutineId Start(const Component* owner, Routine routine, long long frame);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    /// The routine phase of a frame: `frame` is the frame number, times in seconds.
    void Run(long long frame, float scaledDelta, float unscaledDelta);
    std::size_t Count() const;

private:
    struct Entry
    {
        RoutineId id;
        const Component* owner;
        Routine::HandleType handle;
        bool stopped;
    };
    bool Ready(Routine::promise_type& leaf, float scaledDelta, float unscaledDelta);
    /// Resumes the entry; false when it finished or was stopped meanwhile.
    bool Resume(Entry& e);
    void Compact();

    std::vector<Entry> entries_;
    long long frame_ = 0;
    RoutineId nextId_ = 1;
    RoutineId running_ = 0;
    int depth_ = 0;
};

} // namespace Veltmoor::Platform
