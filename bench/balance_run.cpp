// The designers' balance run at full speed: 20 levels from a fresh save played by the bot, headless, on the
// one thread the game runs on. Reports game seconds simulated per wall second (the goal is 100 or more) and
// the frame's cost split into the physics step and everything else.
#include "BalanceRun.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <unistd.h>

namespace
{
void BalanceRunTwentyLevels(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path out = fs::temp_directory_path() / ("veltmoor-bench-balance-" + std::to_string(::getpid()));
    fs::create_directories(out);
    Veltmoor::Tools::RunOptions options;
    options.levels = 20;
    options.seed = 1;
    options.dataRoot = fs::path(VELTMOOR_SOURCE_DIR) / "data";
    options.csv = out / "rows.csv";
    Veltmoor::Tools::BalanceRun::Report report;
    for (auto _ : state)
        report = Veltmoor::Tools::BalanceRun(options).Play(nullptr);
    fs::remove_all(out);
    if (report.end != Veltmoor::Tools::BalanceRun::End::Reached)
    {
        state.SkipWithError(("the run did not win 20 levels: " + report.error).c_str());
        return;
    }
    const double frames = report.frames > 0 ? static_cast<double>(report.frames) : 1.0;
    state.counters["levels_won"] = 20;
    state.counters["attempts"] = static_cast<double>(report.rows.size());
    state.counters["game_seconds"] = report.gameSeconds;
    state.counters["wall_seconds"] = report.wallSeconds;
    state.counters["x_real_time"] = report.gameSeconds / report.wallSeconds;
    state.counters["frame_us"] = report.frameSeconds * 1e6 / frames;
    state.counters["physics_us"] = report.physicsSeconds * 1e6 / frames;
    state.counters["outside_physics_us"] = (report.frameSeconds - report.physicsSeconds) * 1e6 / frames;
    // The wall time the frame phases do not account for: the bot and the rows.
    state.counters["outside_frame_us"] = (report.wallSeconds - report.frameSeconds) * 1e6 / frames;
}
} // namespace

BENCHMARK(BalanceRunTwentyLevels)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
