// Start-up to the first frame: the engine made and one frame run, headless and on a window (SDL's dummy
// drivers stand in for the display and the sound card, so a device really opens), and what rendering the
// whole sound set costs on one thread, in mono and in stereo. The windowed case reports how often the
// music loop was ready by the end of the first frame and how long after start it was ready. Last, what
// painting the four zombie skins costs.
#include "content/art/ZombieAtlas.h"
#include "content/sounds/GameSounds.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Veltmoor::Platform;
using Veltmoor::GameSounds;

namespace
{
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

void FirstFrame(benchmark::State& state, bool headless)
{
    double musicReadyAtFirstFrame = 0;
    double musicReadySeconds = 0;
    bool device = false;
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        EngineDef def;
        def.headless = headless;
        def.targetFrameRate = 0; // no pacing: the frame ends when its work does
        auto engine = std::make_unique<Engine>(def);
        engine->Audio().Clips().AddAll(GameSounds::All());
        engine->RunFrame();
        state.SetIterationTime(Seconds(start));

        const AudioClip* music = engine->Audio().Clips().Find(GameSounds::NightMusic);
        device = !engine->Audio().IsSilent();
        musicReadyAtFirstFrame += music->Ready() ? 1 : 0;
        if (device)
        {
            music->Render(); // waits for the worker
            musicReadySeconds += Seconds(start);
        }
        engine.reset();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["device"] = device ? 1 : 0;
    state.counters["music_ready_at_frame_1"] = musicReadyAtFirstFrame / n;
    if (device) state.counters["music_ready_ms"] = 1000 * musicReadySeconds / n;
}

void BM_HeadlessFirstFrame(benchmark::State& state)
{
    FirstFrame(state, true);
}
BENCHMARK(BM_HeadlessFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowedFirstFrame(benchmark::State& state)
{
    FirstFrame(state, false);
}
BENCHMARK(BM_WindowedFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every clip of the set rendered on this thread, as start-up did before it was deferred.
void BM_RenderGameSet(benchmark::State& state)
{
    const AudioFormat format{44100, static_cast<int>(state.range(0))};
    for (auto _ : state)
    {
        ClipLibrary library(format);
        library.AddAll(GameSounds::All());
        for (const std::string& name : library.Names())
            library.Find(name)->Render();
        benchmark::DoNotOptimize(library.Find(GameSounds::NightMusic)->Samples().data());
    }
}
BENCHMARK(BM_RenderGameSet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RenderMusicOnly(benchmark::State& state)
{
    for (auto _ : state)
    {
        AudioClip music("music", GameSounds::NightLoop(), AudioFormat{44100, 1});
        benchmark::DoNotOptimize(music.Samples().data());
    }
}
BENCHMARK(BM_RenderMusicOnly)->Unit(benchmark::kMillisecond);

// The four zombie skins painted on this thread, as the first zombie template asks for them.
void BM_PaintZombieSkins(benchmark::State& state)
{
    for (auto _ : state)
        for (int size = 0; size < 4; ++size)
            benchmark::DoNotOptimize(Veltmoor::ZombieAtlas::Generate(size).Bytes().data());
}
BENCHMARK(BM_PaintZombieSkins)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // Keep a real display or sound card out of it: the numbers must not depend on the machine's desktop.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetSink(
        [](LogLevel level, std::string_view message)
        {
            if (level != LogLevel::Info)
                std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
