#pragma once
// One background thread that runs posted tasks at their due time, in due order: the "SDK thread" of the
// desktop service stand-ins, and the renderer of the sound clips while a device plays.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Veltmoor::Platform
{

class WorkerThread
{
public:
    using Clock = std::chrono::steady_clock;

    WorkerThread();
    /// Stops the thread (see Stop).
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Runs `task` on the worker once `delay` has passed; tasks due at the same moment run in the order
    /// posted. Ignored after Stop.
    void Post(std::function<void()> task, Clock::duration delay = Clock::duration::zero());
    /// Waits up to `timeout` until no task is waiting or running; returns whether that happened.
    bool WaitIdle(std::chrono::milliseconds timeout) const;
    /// Drops the tasks still waiting, lets a running one finish and joins the thread. Must not be called
    /// from a task. Calling it again does nothing.
    void Stop();

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    mutable std::condition_variable idle_;
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> tasks_;
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace Veltmoor::Platform
