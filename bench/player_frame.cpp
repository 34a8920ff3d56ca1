// The player's turret in the real game scene, headless: whole frames while the turret sways on the idle
// playfield, and while a level runs with a finger sweeping it from edge to edge (follow, clamp, the
// skin's Move and the tracker's tick in every frame). Reports the frame's cost, its update phase (where
// the player works) and heap allocations per frame once warm, which should be zero.
#include "bench/support/AllocationCounter.h"
#include "bench/support/HeadlessGame.h"

#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Veltmoor;

namespace
{
struct Game : Bench::HeadlessGame
{
    Game() : HeadlessGame("player") {}
    Platform::Vector2 Screen() { return engine->Ui().ScreenSize(); }
    void Tap(float x, float y)
    {
        const Platform::Vector2 s = Screen();
        engine->GetInput().PointerDown(0, {s.x * x, s.y * y});
        engine->GetInput().PointerUp(0, {s.x * x, s.y * y});
        engine->RunFrame();
    }
};

void Run(benchmark::State& state, bool steering)
{
    Game g;
    Platform::Input& input = g.engine->GetInput();
    if (steering)
    {
        g.Tap(0.5f, 0.3f); // starts the level
        input.PointerDown(0, {g.Screen().x * 0.5f, g.Screen().y * 0.85f});
    }
    long long frame = 0;
    auto step = [&]
    {
        ++frame;
        if (steering)
        {
            // A sweep past both edges every two seconds: the clamp holds it at each end for a while.
            const float x = 0.5f + 0.7f * std::sin(static_cast<float>(frame) * 0.05f);
            input.PointerMove(0, {g.Screen().x * x, g.Screen().y * 0.85f});
        }
        g.engine->RunFrame();
    };
    for (int i = 0; i < 600; ++i)
        step(); // warm: pools and lists at their working size
    const long long allocations = Bench::allocationCount.load();
    const double updateBefore = g.engine->Profile().TotalSeconds(Platform::FramePhase::Update);
    for (auto _ : state)
        step();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::allocationCount.load() - allocations) / frames;
    state.counters["update_us"] =
        (g.engine->Profile().TotalSeconds(Platform::FramePhase::Update) - updateBefore) * 1e6 / frames;
}

void IdleSway(benchmark::State& state)
{
    Run(state, false);
}
void Steering(benchmark::State& state)
{
    Run(state, true);
}
} // namespace

BENCHMARK(IdleSway)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(Steering)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_MAIN();
