#include "app/SignalStop.h"

#include <atomic>
#include <csignal>

namespace Veltmoor::App
{

namespace
{
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may touch only lock-free atomics");

extern "C" void Record(int signal)
{
    received.store(signal, std::memory_order_relaxed);
}
} // namespace

void SignalStop::Install()
{
    received.store(0, std::memory_order_relaxed);
    struct sigaction action
    {
    };
    action.sa_handler = &Record;
    sigemptyset(&action.sa_mask);
    // One-shot: the default action is back for a second signal, should the orderly end hang.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int SignalStop::Received()
{
    return received.load(std::memory_order_relaxed);
}

} // namespace Veltmoor::App
