// The scene's per-frame bookkeeping at pool sizes: parking part of a large updating population outside
// the update loop (pooled shells going back to their pool), and a frame of many waiting routines.
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Veltmoor::Platform;

namespace
{
struct Ticking : Component
{
    int ticks = 0;
    void Update() override { ++ticks; }
};

// 2,000 of 20,000 updating objects are deactivated, one by one, between frames, then one frame runs and
// they come back. The time is for the parking, the frame and the return together.
void BM_ParkUpdatingObjects(benchmark::State& state)
{
    const int population = static_cast<int>(state.range(0));
    const int parked = static_cast<int>(state.range(1));
    Time time;
    Scene scene(time);
    std::vector<GameObject*> objects;
    for (int i = 0; i < population; ++i)
    {
        GameObject& o = scene.CreateObject("shell");
        o.AddComponent<Ticking>();
        objects.push_back(&o);
    }
    const int stride = population / parked;
    const auto frame = [&]
    {
        time.BeginFrame(1.0f / 60);
        scene.RunUpdate();
        scene.FlushEndOfFrame();
    };
    frame();
    for (auto _ : state)
    {
        for (int i = 0; i < parked; ++i)
            objects[static_cast<std::size_t>(i * stride)]->SetActive(false);
        frame();
        for (int i = 0; i < parked; ++i)
            objects[static_cast<std::size_t>(i * stride)]->SetActive(true);
        frame();
    }
}
BENCHMARK(BM_ParkUpdatingObjects)->Args({20000, 2000})->Unit(benchmark::kMillisecond);

struct Waiter : Component
{
    Routine EveryFrame()
    {
        for (;;)
            co_await WaitFrame{};
    }
    Routine Timer()
    {
        for (;;)
            co_await WaitSeconds{0.5f};
    }
};

// One routine phase with this many routines started, half resuming every frame, half on a timer.
void BM_RoutinePhase(benchmark::State& state)
{
    const int routines = static_cast<int>(state.range(0));
    Time time;
    Scene scene(time);
    for (int i = 0; i < routines; ++i)
    {
        Waiter& w = scene.CreateObject("waiter").AddComponent<Waiter>();
        w.StartRoutine(i % 2 == 0 ? w.EveryFrame() : w.Timer());
    }
    for (auto _ : state)
    {
        time.BeginFrame(1.0f / 60);
        scene.RunRoutines();
    }
}
BENCHMARK(BM_RoutinePhase)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Disabling objects whose components own routines, then enabling them and starting the routines again:
// each disable stops its owner's routines.
void BM_StopRoutinesOfParkedOwners(benchmark::State& state)
{
    const int routines = static_cast<int>(state.range(0));
    const int parked = static_cast<int>(state.range(1));
    Time time;
    Scene scene(time);
    std::vector<Waiter*> waiters;
    for (int i = 0; i < routines; ++i)
    {
        Waiter& w = scene.CreateObject("waiter").AddComponent<Waiter>();
        w.StartRoutine(w.EveryFrame());
        waiters.push_back(&w);
    }
    const int stride = routines / parked;
    for (auto _ : state)
    {
        for (int i = 0; i < parked; ++i)
            waiters[static_cast<std::size_t>(i * stride)]->SetEnabled(false);
        for (int i = 0; i < parked; ++i)
        {
            Waiter& w = *waiters[static_cast<std::size_t>(i * stride)];
            w.SetEnabled(true);
            w.StartRoutine(w.EveryFrame());
        }
        time.BeginFrame(1.0f / 60);
        scene.RunRoutines();
    }
}
BENCHMARK(BM_StopRoutinesOfParkedOwners)->Args({4000, 400})->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
