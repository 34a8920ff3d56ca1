/*
 * Passes tasks from posting threads to the draining thread through one deque guarded by a mutex.
 * Drain swaps the deque out and runs the tasks unlocked, so a task may call Post without deadlock.
 */
#include "platform/sdk/MainThreadQueue.h"

namespace Veltmoor::Platform
{

void MainThreadQueue::Post(std::function<void()> task)
{
    if (!task) return;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    posted_.notify_all();
}

std::size_t MainThreadQueue::Drain()
{
    {
        // Most frames have nothing queued; checking first keeps them free of allocations.
        std::lock_guard lock(mutex_);
        if (tasks_.empty()) return 0;
    }
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    std::size_t ran = 0;
    try
    {
        // A task is popped and counted only after it returns. If B of A, B, C throws, B is still
        // at the front for the handler to drop, and C goes back ahead of anything posted
        // meanwhile.
        for (; !batch.empty(); batch.pop_front(), ++ran)
            batch.front()();
    }
    catch (...)
    {
        batch.pop_front(); // the task that threw has had its turn
        std::lock_guard lock(mutex_);
        tasks_.insert(tasks_.begin(), std::make_move_iterator(batch.begin()),
                      std::make_move_iterator(batch.end()));
        throw;
    }
    return ran;
}

bool MainThreadQueue::WaitForWork(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [this] { return !tasks_.empty(); });
}

std::size_t MainThreadQueue::Size() const
{
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

} // namespace Veltmoor::Platform
