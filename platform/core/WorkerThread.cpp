/*
 * Runs posted tasks one at a time on a single thread, earliest due first. The public methods and
 * Run share the queue and flags under mutex_: wake_ tells the worker about a new task or a stop,
 * and idle_ tells waiters that nothing is queued or running. A task that throws is logged and the
 * thread goes on.
 */
#include "platform/core/WorkerThread.h"

#include "platform/core/Log.h"

#include <exception>

namespace Veltmoor::Platform
{

// thread_ is the last member declared, so Run starts with the others already built.
WorkerThread::WorkerThread() : thread_([this] { Run(); }) {}

WorkerThread::~WorkerThread()
{
    Stop();
}

void WorkerThread::Post(std::function<void()> task, Clock::duration delay)
{
    if (!task) return;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        tasks_.emplace(std::make_pair(Clock::now() + delay, nextSequence_++), std::move(task));
    }
    wake_.notify_one();
}

bool WorkerThread::WaitIdle(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return tasks_.empty() && !running_; });
}

void WorkerThread::Stop()
{
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && !thread_.joinable()) return;
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    // Run returns on a stop without notifying, so callers of WaitIdle are woken here.
    idle_.notify_all();
}

void WorkerThread::Run()
{
    std::unique_lock lock(mutex_);
    for (;;)
    {
        if (stopping_) return;
        if (tasks_.empty())
        {
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            continue;
        }
        // A copy, because Stop may clear tasks_ while the wait below has released the lock.
        const auto due = tasks_.begin()->first.first;
        if (Clock::now() < due)
        {
            // Woken early by a new task that may be due sooner; the loop looks again.
            wake_.wait_until(lock, due);
            continue;
        }
        auto task = std::move(tasks_.begin()->second);
        tasks_.erase(tasks_.begin());
        // Set under the same lock as the erase, so WaitIdle cannot take the empty queue for
        // idleness.
        running_ = true;
        lock.unlock();
        try
        {
            task();
        }
        catch (const std::exception& e)
        {
            Log::Error("background task failed: ", e.what());
        }
        catch (...)
        {
            Log::Error("background task failed");
        }
        task = nullptr; // release what the task captured before reporting idle
        lock.lock();
        running_ = false;
    }
}

} // namespace Veltmoor::Platform
