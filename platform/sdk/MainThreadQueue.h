#pragma once
// Work handed to the main loop from other threads (ad notifications, finished downloads): Post from
// anywhere, Drain once a frame on the main thread.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Veltmoor::Platform
{

class MainThreadQueue
{
public:
    /// Queues `task` for the next Drain; safe from any thread.
    void Post(std::function<void()> task);
    /// Runs, on the calling thread and in order, everything posted before the call; work posted meanwhile
    /// (also by the tasks themselves) waits for the next Drain. Returns how many ran. If a task throws, the
    /// ones after it stay queued.
    std::size_t Drain();
    /// Waits up to `timeout` until something is queued; for headless loops and tests that have nothing
    /// else to do. Returns whether work is waiting.
    bool WaitForWork(std::chrono::milliseconds timeout) const;
    std::size_t Size() const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
};

} // namespace Veltmoor::Platform
