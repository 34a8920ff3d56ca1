// One whole frame of the engine's loop, headless: 10,000 idle components and 1,000 running tweens,
// and how many heap allocations a frame makes once warm.
#include "platform/engine/Engine.h"

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

using namespace Veltmoor::Platform;

namespace
{
struct Idle : Component
{
    int value = 0; // never touched per frame: idle components must cost nothing
};

void BM_FrameLoop(benchmark::State& state)
{
    const int idle = static_cast<int>(state.range(0));
    const int tweens = static_cast<int>(state.range(1));
    EngineDef def;
    def.headless = true;
    Engine engine(def);
    Scene& scene = engine.GetScene();
    for (int i = 0; i < idle; ++i)
        scene.CreateObject("idle").AddComponent<Idle>();
    engine.Tweens().Reserve(static_cast<std::size_t>(tweens));
    for (int i = 0; i < tweens; ++i)
    {
        Transform& t = scene.CreateObject("mover").GetTransform();
        engine.Tweens().Move(t, {3, 5, 0}, 0.75f).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 10; ++i)
        engine.RunFrame(); // warm: pools, draw buffers
    const long long before = Veltmoor::Bench::allocationCount.load();
    long long frames = 0;
    for (auto _ : state)
    {
        engine.RunFrame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(Veltmoor::Bench::allocationCount.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameLoop)
    ->Args({10000, 1000})
    ->Args({10000, 0})
    ->Args({0, 1000})
    ->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
