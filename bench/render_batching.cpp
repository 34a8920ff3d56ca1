// Cost of one frame of 2,000 world shapes through the render queue into the null backend: building the
// anti-aliased geometry, sorting by layer and order, and merging into draw calls; plain quads and a
// screen of text for comparison. Also reports heap allocations per frame, which should be zero once
// the buffers (and glyph caches) have warmed up.
#include "bench/support/AllocationCounter.h"

#include "platform/render/DrawList.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapeBuilder.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TextPainter.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Veltmoor::Platform;

namespace
{
constexpr int ShapeCount = 2000;

struct Queue
{
    TextureStore textures;
    NullRenderBackend backend{1080, 1920};
    DrawList list;
    ShapeBuilder shapes{list};

    // A playfield's worth of mixed shapes over five orders; one in ten is textured and sits on an order
    // of its own, as content would arrange it to keep batches long.
    void Submit(bool shapesOnly)
    {
        backend.BeginFrame(Color::Black());
        list.BeginFrame(CameraView{}, backend.EdgeFeatherPixels());
        const TextureId noise = textures.Noise();
        for (int i = 0; i < ShapeCount; ++i)
        {
            const Vector2 at{-5.0f + (i % 40) * 0.25f, -9.0f + (i / 40) * 0.36f};
            DrawState s = DrawState::World(SortingLayer::Actors, i % 10 == 0 ? 5 : i % 5);
            if (i % 10 == 0) s.texture = noise;
            const ShapeStyle style = ShapeStyle::Outlined(Color::Hex(0x8BD66B), Color::Hex(0x5FBF8F), 0.03f);
            if (shapesOnly)
            {
                if (i % 3 == 0)
                    shapes.AddCircle(s, at, 0.12f, style);
                else
                    shapes.AddRoundedRect(s, {at.x, at.y, 0.22f, 0.3f}, 0.06f, style);
            }
            else
            {
                list.AddQuad(s, Rect{at.x, at.y, 0.22f, 0.3f}, Color::Hex(0xFFCC33));
            }
        }
    }
};

void RunQueue(benchmark::State& state, bool shapesOnly)
{
    Queue q;
    q.Submit(shapesOnly); // warm the buffers
    q.list.Draw(q.backend, q.textures);
    RenderStats stats;
    const long long allocationsBefore = Veltmoor::Bench::allocationCount.load();
    for (auto _ : state)
    {
        q.Submit(shapesOnly);
        stats = q.list.Draw(q.backend, q.textures);
        benchmark::DoNotOptimize(stats);
    }
    const long long allocations = Veltmoor::Bench::allocationCount.load() - allocationsBefore;
    state.counters["drawCalls"] = static_cast<double>(stats.drawCalls);
    state.counters["vertices"] = static_cast<double>(stats.vertices);
    state.counters["allocsPerFrame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * ShapeCount);
}

void BM_Shapes2000(benchmark::State& state)
{
    RunQueue(state, true);
}
void BM_Quads2000(benchmark::State& state)
{
    RunQueue(state, false);
}

// The whole path the game takes: 2,000 ShapeRenderer components read their transforms and submit.
void BM_ShapeRenderers2000(benchmark::State& state)
{
    Time time;
    RenderSystem render(std::make_unique<NullRenderBackend>(1080, 1920));
    auto scene = std::make_unique<Scene>(time);
    scene->SetSystem<RenderSystem>(&render);
    for (int i = 0; i < ShapeCount; ++i)
    {
        GameObject& go = scene->CreateObject("shape");
        go.GetTransform().SetPosition({-5.0f + (i % 40) * 0.25f, -9.0f + (i / 40) * 0.36f, 0.0f});
        ShapeRenderer& r = go.AddComponent<ShapeRenderer>();
        r.shape = i % 3 == 0 ? ShapeKind::Ellipse : ShapeKind::RoundedRectangle;
        r.size = {0.22f, 0.3f};
        r.cornerRadius = 0.06f;
        r.orderInLayer = i % 5;
        if (i % 10 == 0) r.material.mainTexture = render.Textures().Noise();
        if (i % 10 == 0) r.orderInLayer = 5;
        r.style = ShapeStyle::Outlined(Color::Hex(0x8BD66B), Color::Hex(0x5FBF8F), 0.03f);
    }
    render.Render();
    const long long allocationsBefore = Veltmoor::Bench::allocationCount.load();
    for (auto _ : state)
        render.Render();
    const long long allocations = Veltmoor::Bench::allocationCount.load() - allocationsBefore;
    state.counters["drawCalls"] = static_cast<double>(render.LastStats().drawCalls);
    state.counters["allocsPerFrame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * ShapeCount);
    scene.reset();
}
// A busy UI screen's worth of text: 60 labels, English and Russian, wrapped and aligned.
void BM_TextLabels60(benchmark::State& state)
{
    TextureStore textures;
    FontLibrary fonts(textures);
    NullRenderBackend backend;
    DrawList list;
    TextPainter painter;
    Font& body = fonts.Get(FontFace::Regular, 36);
    Font& bold = fonts.Get(FontFace::Bold, 48);
    TextStyle style;
    style.align = TextAlign::Center;
    std::size_t glyphs = 0;
    const long long allocationsBefore = Veltmoor::Bench::allocationCount.load();
    for (auto _ : state)
    {
        backend.BeginFrame(Color::Black());
        list.BeginFrame(CameraView{}, 1.0f);
        for (int i = 0; i < 60; ++i)
        {
            const Rect box{40.0f, 30.0f * i, 1000.0f, 120.0f};
            if (i % 2)
                painter.Draw(list, DrawState::Screen(), body, "Улучшайте пушку между уровнями: больше урона",
                             box, style);
            else
                painter.Draw(list, DrawState::Screen(), bold, "Gold 12 450  Level 37", box, style);
        }
        glyphs = list.VertexCount() / 4;
        benchmark::DoNotOptimize(list.Draw(backend, textures));
    }
    state.counters["glyphs"] = static_cast<double>(glyphs);
    state.counters["allocsPerFrame"] =
        static_cast<double>(Veltmoor::Bench::allocationCount.load() - allocationsBefore) /
        static_cast<double>(state.iterations());
}
} // namespace

BENCHMARK(BM_Shapes2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Quads2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeRenderers2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLabels60)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
