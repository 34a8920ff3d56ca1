// Where a headless frame's time goes, phase by phase, read from the engine's frame profile: updating
// components, waiting routines and running tweens at pool sizes.
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Veltmoor::Platform;

namespace
{
// Gives each object two kinds of work: a transform write on every update, and a routine that
// spends its life waiting.
struct Mover : Component
{
    float phase = 0;
    void Update() override
    {
        phase += GetTime().DeltaTime();
        GetTransform().SetLocalPosition({phase, 0, 0});
    }
    // Has no exit: after each quarter-second wait it starts the next, so a mover keeps a routine
    // pending for the whole run.
    Routine Blink()
    {
        for (;;)
            co_await WaitSeconds{0.25f};
    }
};

void BM_FramePhases(benchmark::State& state)
{
    const int movers = static_cast<int>(state.range(0));
    const int tweens = static_cast<int>(state.range(1));
    EngineDef def;
    def.headless = true;
    Engine engine(def);
    Scene& scene = engine.GetScene();
    for (int i = 0; i < movers; ++i)
    {
        Mover& m = scene.CreateObject("mover").AddComponent<Mover>();
        m.StartRoutine(m.Blink());
    }
    engine.Tweens().Reserve(static_cast<std::size_t>(tweens));
    for (int i = 0; i < tweens; ++i)
        engine.Tweens()
            .Move(scene.CreateObject("tweened").GetTransform(), {3, 5, 0}, 0.75f)
            .SetLoops(-1, LoopType::Yoyo);
    for (int i = 0; i < 10; ++i)
        engine.RunFrame();
    const FrameProfile& profile = engine.Profile();
    // The profile gives running totals, so this snapshot, taken after the ten warm-up frames, is
    // what keeps them out of the results.
    double before[FrameProfile::PhaseCount];
    for (std::size_t i = 0; i < FrameProfile::PhaseCount; ++i)
        before[i] = profile.TotalSeconds(static_cast<FramePhase>(i));
    const long long framesBefore = profile.Frames();
    for (auto _ : state)
        engine.RunFrame();
    // Counted by the profile itself, so that the divisor spans the same frames as the time totals.
    const double frames = static_cast<double>(profile.Frames() - framesBefore);
    for (std::size_t i = 0; i < FrameProfile::PhaseCount; ++i)
    {
        const auto phase = static_cast<FramePhase>(i);
        // Seconds become microseconds per frame: a phase that gained 0.002 s over 1,000 frames
        // reads 0.002 * 1e6 / 1000 = 2.
        state.counters[std::string(FrameProfile::NameOf(phase)) + "_us"] =
            (profile.TotalSeconds(phase) - before[i]) * 1e6 / frames;
    }
}
BENCHMARK(BM_FramePhases)->Args({4000, 1000})->Args({20000, 0})->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
