// Event and bus costs as play sees them: a publication to a handful of subscribers (per shot, per hit,
// per kill), and a subscriber that comes and goes (a pooled shell, a screen), with heap allocations.
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/HapticEvent.h"
#include "platform/core/Event.h"

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Veltmoor;

namespace
{
// Subscribers are passed by address, so the benchmarks size their vectors first and do not grow
// them while subscribed.
struct Listener
{
    long long calls = 0;
    void OnHaptic(const HapticEvent&) { ++calls; }
    void OnValue(int) { ++calls; }
};

// Averages the heap allocations made since `before` was read: 500 over 1000 iterations gives 0.5.
// Call it straight after the timed loop, as later allocations would be counted in. With zero
// iterations it divides by 1.
void Report(benchmark::State& state, long long before, long long iterations)
{
    state.counters["allocs/iter"] = static_cast<double>(Bench::allocationCount.load() - before) /
                                    static_cast<double>(iterations > 0 ? iterations : 1);
}

void BM_BusNotify(benchmark::State& state)
{
    EventsBus bus;
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    // Declared after the bus and the listeners, so it is destroyed before them.
    std::vector<Platform::Connection> connections;
    for (auto& l : listeners)
        connections.push_back(bus.Subscribe<&Listener::OnHaptic>(&l));
    bus.Notify(HapticEvent(10, 20)); // warms the snapshot stack
    const long long before = Bench::allocationCount.load();
    long long n = 0;
    for (auto _ : state)
    {
        bus.Notify(HapticEvent(10, 20));
        ++n;
    }
    Report(state, before, n);
}
BENCHMARK(BM_BusNotify)->Arg(1)->Arg(8)->Arg(64);

void BM_BusSubscribeAndLeave(benchmark::State& state)
{
    EventsBus bus;
    Listener stays, comes;
    const Platform::Connection kept = bus.Subscribe<&Listener::OnHaptic>(&stays);
    {
        // One subscription made and dropped ahead of the count, so that what only the first
        // arrival allocates stays out of the figure.
        const Platform::Connection warm = bus.Subscribe<&Listener::OnHaptic>(&comes);
    }
    const long long before = Bench::allocationCount.load();
    long long n = 0;
    for (auto _ : state)
    {
        // Leaves scope at the end of each pass, so one iteration covers both joining and leaving.
        const Platform::Connection c = bus.Subscribe<&Listener::OnHaptic>(&comes);
        benchmark::DoNotOptimize(&c);
        ++n;
    }
    Report(state, before, n);
}
BENCHMARK(BM_BusSubscribeAndLeave);

void BM_EventInvoke(benchmark::State& state)
{
    Platform::Event<int> event;
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    std::vector<Platform::Connection> connections;
    for (auto& l : listeners)
        connections.push_back(event.Connect<&Listener::OnValue>(&l));
    // Unlike in the bus benchmark, nothing is published before this reading, so any allocation
    // made by the first Invoke is counted.
    const long long before = Bench::allocationCount.load();
    long long n = 0;
    for (auto _ : state)
    {
        event.Invoke(1);
        ++n;
    }
    Report(state, before, n);
}
BENCHMARK(BM_EventInvoke)->Arg(1)->Arg(8);

// The counterpart of BM_BusSubscribeAndLeave on a bare Event: `kept` means the event already has a
// subscriber whenever `comes` connects, and the `warm` round trip stays outside the count.
void BM_EventConnectAndLeave(benchmark::State& state)
{
    Platform::Event<int> event;
    Listener stays, comes;
    const Platform::Connection kept = event.Connect<&Listener::OnValue>(&stays);
    {
        const Platform::Connection warm = event.Connect<&Listener::OnValue>(&comes);
    }
    const long long before = Bench::allocationCount.load();
    long long n = 0;
    for (auto _ : state)
    {
        const Platform::Connection c = event.Connect<&Listener::OnValue>(&comes);
        benchmark::DoNotOptimize(&c);
        ++n;
    }
    Report(state, before, n);
}
BENCHMARK(BM_EventConnectAndLeave);
} // namespace

BENCHMARK_MAIN();
