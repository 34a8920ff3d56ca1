// The tween phase of a frame with 1,000 running move tweens, and how many heap allocations it makes.
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Veltmoor::Platform;

namespace
{
struct World
{
    Time time;
    Scene scene{time};
    TweenManager tweens{42};
    std::vector<Transform*> transforms;

    explicit World(int count)
    {
        tweens.Reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
        {
            Transform& t = scene.CreateObject("mover").GetTransform();
            t.SetPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
            transforms.push_back(&t);
        }
    }
};

void BM_UpdateRunningMoves(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    World w(count);
    // Endless yoyo loops: the tweens stay in flight for the whole measurement.
    for (Transform* t : w.transforms)
        w.tweens.Move(*t, t->Position() + Vector3{3, 5, 0}, 0.75f)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    w.time.BeginFrame(1.0f / 60);
    w.tweens.Update(w.time); // first update captures the start values
    const long long before = Veltmoor::Bench::allocationCount.load();
    long long frames = 0;
    for (auto _ : state)
    {
        w.time.BeginFrame(1.0f / 60);
        w.tweens.Update(w.time);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(Veltmoor::Bench::allocationCount.load() - before) / static_cast<double>(frames);
    state.counters["tweens"] = static_cast<double>(w.tweens.ActiveCount());
}
BENCHMARK(BM_UpdateRunningMoves)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Steady churn: each frame a few tweens finish and as many new ones start, as in play.
void BM_UpdateWithChurn(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    World w(count);
    std::size_t next = 0;
    auto start = [&]
    {
        Transform& t = *w.transforms[next++ % w.transforms.size()];
        w.tweens.Move(t, t.Position() + Vector3{1, 0, 0}, 0.5f);
    };
    for (int i = 0; i < count; ++i)
        start();
    for (int i = 0; i < 120; ++i) // warm the pool through a few generations
    {
        w.time.BeginFrame(1.0f / 60);
        w.tweens.Update(w.time);
        while (w.tweens.ActiveCount() < static_cast<std::size_t>(count))
            start();
    }
    const long long before = Veltmoor::Bench::allocationCount.load();
    long long frames = 0;
    for (auto _ : state)
    {
        w.time.BeginFrame(1.0f / 60);
        w.tweens.Update(w.time);
        state.PauseTiming();
        while (w.tweens.ActiveCount() < static_cast<std::size_t>(count))
            start();
        state.ResumeTiming();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(Veltmoor::Bench::allocationCount.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_UpdateWithChurn)->Arg(1000)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
