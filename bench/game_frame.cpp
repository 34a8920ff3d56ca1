// Cost of building one frame's drawing for a busy moment of play, through the same components the game
// uses: 60 six-part ragdolls of four sizes, each with a shadow and a health bar (a track, a fill and its
// value) on a world canvas, 40 shells in flight, 20 coin labels in the world, and the overlay of the
// level screen. Everything moves each frame as it would in play, so nothing is drawn twice the same way.
// Reports the cost of RenderSystem::Render into the null backend (world renderers, UI meshes, sorting
// and batching) and heap allocations per frame, which should be zero once warm.
#include "bench/support/AllocationCounter.h"

#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Veltmoor::Platform;

namespace
{
constexpr int RagdollCount = 60;
constexpr int ShellCount = 40;
constexpr int LabelCount = 20;
// Picked by index modulo 4, so 60 ragdolls make 15 of each size.
constexpr std::array<float, 4> RagdollScales{0.55f, 0.75f, 1.0f, 1.35f};

// Sizes and offsets are in the ragdoll's own space, before its scale. MakeRagdoll picks the
// torso's colour and the head's sorting by position in the table below, so reordering the parts
// changes both.
struct Part
{
    const char* name;
    ShapeKind kind;
    Vector2 size;
    Vector2 offset;
    float corner;
};

// Pelvis first, as the ragdoll's centre body.
constexpr std::array<Part, 6> Parts{
    {{"Pelvis", ShapeKind::RoundedRectangle, {0.5f, 0.3f}, {0, 0}, 0.08f},
     {"Torso", ShapeKind::RoundedRectangle, {0.6f, 0.7f}, {0, 0.5f}, 0.12f},
     {"Head", ShapeKind::Ellipse, {0.45f, 0.45f}, {0, 1.1f}, 0.0f},
     {"ArmL", ShapeKind::RoundedRectangle, {0.16f, 0.6f}, {-0.4f, 0.5f}, 0.07f},
     {"ArmR", ShapeKind::RoundedRectangle, {0.16f, 0.6f}, {0.4f, 0.5f}, 0.07f},
     {"Legs", ShapeKind::RoundedRectangle, {0.45f, 0.6f}, {0, -0.45f}, 0.1f}}};

// What Frame needs to move one ragdoll. The pointers are borrowed from objects in the scene and
// are good only while it lives. bones[0] is the same transform as centre.
struct Ragdoll
{
    Transform* centre;
    std::array<Transform*, Parts.size()> bones;
    Transform* shadow;
    RectTransform* bar;
    float scale;
    Vector2 home;
};

class GameFrame
{
public:
    // Registers the render and UI systems with the scene before creating the first object, then
    // builds everything once. Frame only moves what is made here.
    GameFrame()
        : render_(std::make_unique<NullRenderBackend>(1080, 1920)), scene_(std::make_unique<Scene>(time_))
    {
        scene_->SetSystem<RenderSystem>(&render_);
        scene_->SetSystem<UiSystem>(&ui_);
        ui_.AttachRenderer(render_);
        Camera& camera = scene_->CreateObject("Camera").AddComponent<Camera>();
        UiFactory factory(*scene_);

        RectTransform& worldCanvas = RectTransform::Create(*scene_, "HealthBars");
        Canvas& bars = worldCanvas.GetGameObject().AddComponent<Canvas>();
        bars.SetMode(CanvasMode::WorldSpace);
        bars.SetCamera(&camera);
        bars.SetWorldSorting(SortingLayer::WorldUi); // under foreground art, as the game places them
        worldCanvas.GetTransform().SetLocalScale({0.01f, 0.01f, 1.0f}); // a reference unit is 1 cm

        for (int i = 0; i < RagdollCount; ++i)
            ragdolls_.push_back(MakeRagdoll(i, factory, worldCanvas));
        for (int i = 0; i < ShellCount; ++i)
        {
            GameObject& go = scene_->CreateObject("Shell");
            ShapeRenderer& r = go.AddComponent<ShapeRenderer>();
            r.shape = ShapeKind::Line;
            r.points = {{0, -0.18f}, {0, 0.18f}};
            r.lineWidth = 0.12f;
            r.style = ShapeStyle::Outlined(Color::Hex(0xFFD34D), Color::Hex(0x8A5A14), 0.02f);
            r.sortingLayer = SortingLayer::Effects;
            shells_.push_back(&go.GetTransform());
        }
        for (int i = 0; i < LabelCount; ++i)
        {
            GameObject& go = scene_->CreateObject("CoinLabel");
            TextRenderer& t = go.AddComponent<TextRenderer>();
            // Gives twenty different strings: label 0 reads +25K, label 1 reads +50 and label 3
            // reads +100K.
            t.text = std::to_string(25 * (i + 1));
            t.text.insert(0, 1, '+');
            if (i % 3 == 0) t.text += 'K';
            t.fontSize = 0.45f;
            t.style.color = Color::Hex(0xFFD34D);
            t.sortingLayer = SortingLayer::WorldUi;
            labels_.push_back(&go.GetTransform());
        }
        MakeOverlay(factory);
    }

    // The scene holds pointers to the render and UI systems and was built on time_, so it has to
    // go while all three are alive. The stored transform pointers dangle from here on and must not
    // be used.
    ~GameFrame() { scene_.reset(); }

    /// Moves everything as play would (tumbling bodies, rising labels, flying shells), then draws.
    void Frame()
    {
        ++frame_;
        // Motion follows the count of calls at a nominal 60 per second, not a clock, so every run
        // goes through the same sequence of poses however fast the machine is.
        const float t = static_cast<float>(frame_) / 60.0f;
        for (std::size_t i = 0; i < ragdolls_.size(); ++i)
        {
            Ragdoll& r = ragdolls_[i];
            // One radian between neighbours keeps the ragdolls out of step with each other.
            const float phase = t * 1.7f + static_cast<float>(i);
            // Sways 0.3 either side of home and, because of the absolute cosine, bounces between 0
            // and 1.5 above it, never below.
            const Vector2 at = r.home + Vector2{std::sin(phase) * 0.3f, std::fabs(std::cos(phase)) * 1.5f};
            r.centre->SetPosition({at.x, at.y, 0.0f});
            r.centre->SetLocalEulerAngles({0, 0, std::sin(phase * 0.7f) * 40.0f});
            // Starts at 1 because bone 0 is the centre, whose tilt was set just above; including
            // it would overwrite that tilt.
            for (std::size_t b = 1; b < r.bones.size(); ++b)
                r.bones[b]->SetLocalEulerAngles({0, 0, std::sin(phase + static_cast<float>(b)) * 25.0f});
            // The shadow is no child of the ragdoll, so it has to be moved by hand: it follows x
            // alone and stays at ground height, without bouncing or tilting.
            r.shadow->SetPosition({at.x, -7.2f, 0.0f});
            // The head's top is at 1.1 + 0.225 = 1.325 in ragdoll units, so 1.9 clears an upright
            // one at each size once multiplied by the scale.
            r.bar->GetTransform().SetPosition({at.x, at.y + 1.9f * r.scale, 0.0f});
        }
        for (std::size_t i = 0; i < shells_.size(); ++i)
        {
            // Climbs 14 units a second and wraps after 18, staying from -7 up to 11. Shells 20
            // apart share a height, as 20 * 0.9 = 18, but their columns differ by four, so they
            // don't coincide.
            const float y = std::fmod(t * 14.0f + static_cast<float>(i) * 0.9f, 18.0f) - 7.0f;
            shells_[i]->SetPosition({-4.0f + static_cast<float>(i % 8) * 1.1f, y, 0.0f});
        }
        for (std::size_t i = 0; i < labels_.size(); ++i)
        {
            // Runs from 0 to 1 once a second, which lifts a label from -2 to 0 before it drops
            // back to the start. The 0.13 offset staggers the labels.
            const float rise = std::fmod(t + static_cast<float>(i) * 0.13f, 1.0f);
            labels_[i]->SetPosition({-4.5f + static_cast<float>(i % 5) * 2.2f, -2.0f + rise * 2.0f, 0.0f});
        }
        // No scene update runs in a frame; the transforms set above are the only change between
        // two renders.
        render_.Render();
    }

    const RenderStats& Stats() const { return render_.LastStats(); }

private:
    Ragdoll MakeRagdoll(int index, UiFactory& factory, RectTransform& barCanvas)
    {
        const float scale = RagdollScales[static_cast<std::size_t>(index) % RagdollScales.size()];
        Ragdoll r{};
        r.scale = scale;
        // Ten to a row, six rows. The integer division has to come before the cast to give whole
        // rows: index 37 is column 7, row 3, so home is (2.45, 0.6).
        r.home = {-4.2f + static_cast<float>(index % 10) * 0.95f,
                  -6.0f + static_cast<float>(index / 10) * 2.2f};
        GameObject& root = scene_->CreateObject("Zombie");
        root.GetTransform().SetLocalScale({scale, scale, 1.0f});
        r.centre = &root.GetTransform();
        const Color skin = Color::Hex(index % 2 ? 0x8BD66B : 0x7FC4A0);
        for (std::size_t p = 0; p < Parts.size(); ++p)
        {
            const Part& part = Parts[p];
            // The pelvis goes on the root itself and the other five parts are its children, so
            // moving, tilting or scaling the root carries the whole body.
            GameObject& go = p == 0 ? root : scene_->CreateObject(part.name, &root);
            // Skipped for the pelvis, where it would move the root instead of a part.
            if (p > 0) go.GetTransform().SetLocalPosition({part.offset.x, part.offset.y, 0.0f});
            ShapeRenderer& s = go.AddComponent<ShapeRenderer>();
            s.shape = part.kind;
            s.size = part.size;
            s.cornerRadius = part.corner;
            s.style = ShapeStyle::Outlined(p == 1 ? Color::Hex(0x5B6FA8) : skin, Color::Hex(0x2B2238), 0.03f);
            s.sortingLayer = SortingLayer::Actors;
            // The head sorts above the other parts, which share order 1.
            s.orderInLayer = static_cast<int>(p == 2 ? 2 : 1);
            r.bones[p] = &go.GetTransform();
        }

        GameObject& shadow = scene_->CreateObject("Shadow");
        shadow.GetTransform().SetLocalScale({scale, scale, 1.0f});
        ShapeRenderer& s = shadow.AddComponent<ShapeRenderer>();
        s.shape = ShapeKind::Ellipse;
        s.size = {1.1f, 0.28f};
        s.style = ShapeStyle::Filled(Color(0, 0, 0, 0.35f));
        s.sortingLayer = SortingLayer::Ground;
        s.orderInLayer = 5;
        r.shadow = &shadow.GetTransform();

        // Fill grows with the index from 0.3 to 0.89 at index 59, so each bar differs and none
        // passes full.
        UiFactory::BarParts bar =
            factory.ProgressBar(barCanvas, "HealthBar", 0.3f + 0.01f * index, Color::Hex(0xE5484D));
        // Under the canvas scale of 0.01 this is 1.1 by 0.18 world units, then multiplied by the
        // ragdoll's scale: the largest, at 1.35, is 1.485 wide.
        bar.rect->SetSizeDelta({110.0f, 18.0f});
        bar.rect->GetTransform().SetLocalScale({scale, scale, 1.0f});
        UiText& value = factory.Label(*bar.rect, "Value", std::to_string(150 * (index + 1)), TextRole::Small);
        value.SetBestFit(false, 1.0f, 1.0f);
        value.SetFontSize(16.0f);
        value.GetRectTransform().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        r.bar = bar.rect;
        return r;
    }

    // Built once and left alone: no pointers to these elements are kept, and Frame does not touch
    // them.
    void MakeOverlay(UiFactory& factory)
    {
        RectTransform& root = factory.OverlayCanvas("LevelScreen").GetRectTransform();
        UiText& gold = factory.Label(root, "Gold", "12.4K", TextRole::Title);
        gold.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -60}, {600, 110});
        UiText& level = factory.Label(root, "Level", "Level 37", TextRole::Body);
        level.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -180}, {600, 60});
        UiFactory::BarParts progress = factory.ProgressBar(root, "Progress", 0.62f, Color::Hex(0x56D8FF));
        progress.rect->Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -260}, {760, 40});
        UiFactory::ButtonParts upgrade = factory.Button(root, "Upgrade", "Upgrade", ButtonKind::Primary);
        upgrade.rect->Place({0.25f, 0}, {0.25f, 0}, {0.5f, 0}, {0, 80}, {440, 130});
        UiFactory::ButtonParts speed = factory.Button(root, "Speed", "x2 Speed", ButtonKind::Secondary);
        speed.rect->Place({0.75f, 0}, {0.75f, 0}, {0.5f, 0}, {0, 80}, {440, 130});
    }

    // Order matters: members are destroyed from the last up, so the scene is declared after the
    // time, render and UI objects it refers to.
    Time time_;
    RenderSystem render_;
    UiSystem ui_;
    std::unique_ptr<Scene> scene_;
    std::vector<Ragdoll> ragdolls_;
    std::vector<Transform*> shells_;
    std::vector<Transform*> labels_;
    int frame_ = 0;
};

void BM_GameFrame(benchmark::State& state)
{
    GameFrame game;
    for (int i = 0; i < 3; ++i) // glyphs, buffers and caches warm up
        game.Frame();
    // Read after construction and the warm-up frames, so that neither counts towards the
    // allocations.
    const long long allocationsBefore = Veltmoor::Bench::allocationCount.load();
    for (auto _ : state)
        game.Frame();
    const long long allocations = Veltmoor::Bench::allocationCount.load() - allocationsBefore;
    // Draw calls and vertices are those of the last frame drawn, not an average over the run; only
    // the allocations below are divided by the iterations.
    state.counters["drawCalls"] = static_cast<double>(game.Stats().drawCalls);
    state.counters["vertices"] = static_cast<double>(game.Stats().vertices);
    state.counters["allocsPerFrame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
} // namespace

BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
