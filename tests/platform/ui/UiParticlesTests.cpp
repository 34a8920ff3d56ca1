/*
 * Builds small particle effects on a UiFixture canvas, advances them by whole frames or by direct
 * Simulate calls, then inspects the particles and the vertices that reach the canvas mesh. Effects
 * that share a mesh get different colours, because colour is how the tests tell whose vertices
 * they are reading. Meshes are read only after Frame or BuildMeshes has filled them, and emitter
 * settings are made before the first step, so that they apply to the particles born in it.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiParticles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
constexpr Vector2 Centre{0.5f, 0.5f};

// Alpha is left out, so vertices faded by a canvas group still match their start colour.
bool SameRgb(const Vertex& v, Color c)
{
    return v.r == c.R8() && v.g == c.G8() && v.b == c.B8();
}

struct UiParticlesTest : ::testing::Test
{
    UiFixture f;

    /// A long-lived, still burst of `count` in one colour, so every quad can be found in the mesh.
    UiParticles& Burst(RectTransform& parent, const char* name, int count, Color color)
    {
        RectTransform& rt = RectTransform::Create(parent, name);
        rt.Place(Centre, Centre, Centre, {0, 0}, {200, 200});
        UiParticles& ps = rt.GetGameObject().AddComponent<UiParticles>();
        ps.looping = false;
        ps.duration = 0.1f;
        ps.rateOverTime = 0.0f;
        // With no steady rate and no looping, this burst at time 0 is the only source of
        // particles.
        ps.bursts = {{0.0f, count}};
        ps.startLifetime = 10.0f;
        ps.startColors = {color};
        ps.shape = EmitterShape::Box;
        // Wider than the element's own 200 × 200 rect and than the 300 × 300 mask window used
        // below, so a mask has something to cut.
        ps.boxSize = {600, 600};
        return ps;
    }

    /// Indices of the vertices of `canvas`'s mesh that carry `color`, in mesh (drawing) order.
    std::vector<std::size_t> VerticesOf(const Canvas& canvas, Color color) const
    {
        // Indices count from the start of a mesh, so they tell drawing order only within one
        // canvas. A canvas without a mesh gives an empty list.
        std::vector<std::size_t> out;
        for (const UiSystem::CanvasMesh& m : f.ui.Meshes())
            if (m.canvas == &canvas)
                for (std::size_t i = 0; i < m.mesh.Vertices().size(); ++i)
                    if (SameRgb(m.mesh.Vertices()[i], color)) out.push_back(i);
        return out;
    }
};
} // namespace

TEST_F(UiParticlesTest, ABurstSpawnsItsCountAndDrawsBetweenItsSiblings)
{
    const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1), yellow(1, 1, 0);
    RectTransform& root = *f.canvasRect;
    // Siblings draw in the order they are created here: panel, confetti, button.
    f.Box(root, "Panel", {0, 0}, {800, 800}).GetGameObject().GetComponent<UiImage>()->SetColor(red);
    UiParticles& confetti = Burst(root, "Confetti", 40, green);
    f.Box(root, "Button", {0, -300}, {400, 120}).GetGameObject().GetComponent<UiImage>()->SetColor(blue);
    // The fixture keeps canvasRect and canvas on its first canvas, so root still means the one
    // with sort order 0.
    Canvas& popup = f.MakeCanvas("Popup", 5);
    f.Box(popup.GetRectTransform(), "Toast", {0, 0}, {300, 100})
        .GetGameObject()
        .GetComponent<UiImage>()
        ->SetColor(yellow);

    f.Frame();
    ASSERT_EQ(confetti.ParticleCount(), 40);
    const auto panel = VerticesOf(*f.canvas, red);
    const auto particles = VerticesOf(*f.canvas, green);
    const auto button = VerticesOf(*f.canvas, blue);
    ASSERT_EQ(particles.size(), 40u * 4u) << "one quad per particle, none clipped without a mask";
    ASSERT_FALSE(panel.empty());
    ASSERT_FALSE(button.empty());
    // Indices come in ascending order, so comparing the last of one group with the first of the
    // next proves that the groups do not interleave.
    EXPECT_LT(panel.back(), particles.front()) << "above the panel drawn before them";
    EXPECT_LT(particles.back(), button.front()) << "below the button drawn after them";

    // The popup canvas sorts higher, so its mesh is drawn after the one holding the particles.
    const auto meshes = f.ui.Meshes();
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_EQ(meshes[0].canvas, f.canvas);
    EXPECT_EQ(meshes[1].canvas, &popup);
    EXPECT_TRUE(VerticesOf(popup, green).empty());

    // The burst fires once; the particles then live on, and touches pass through them.
    for (int i = 0; i < 30; ++i)
        f.Frame();
    // Thirty more frames are about 0.5 s: past the 0.1 s duration, so emission is over, but far
    // short of the 10 s lifetime, so no particle has died.
    EXPECT_EQ(confetti.ParticleCount(), 40);
    EXPECT_FALSE(confetti.IsEmitting());
    EXPECT_TRUE(confetti.IsAlive());
    EXPECT_FALSE(confetti.RaycastTarget());
    confetti.Clear();
    EXPECT_FALSE(confetti.IsAlive());
}

TEST_F(UiParticlesTest, UnscaledTimeKeepsSimulatingWhileTheGameIsPaused)
{
    // A burst of 0 leaves the steady rate set below as the only source. Apart from colour, the two
    // emitters differ just in the clock they follow.
    UiParticles& scaled = Burst(*f.canvasRect, "Scaled", 0, Color(1, 0, 0));
    UiParticles& unscaled = Burst(*f.canvasRect, "Unscaled", 0, Color(0, 1, 0));
    unscaled.useUnscaledTime = true;
    for (UiParticles* ps : {&scaled, &unscaled})
    {
        ps->looping = true;
        ps->rateOverTime = 60.0f;
        ps->startSpeed = 0.0f;
        ps->gravity = 1000.0f;
    }
    f.time.SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i)
        f.Frame();
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_TRUE(VerticesOf(*f.canvas, Color(1, 0, 0)).empty());
    // Thirty frames of 1/60 s at 60 particles per second give about 30; 25 leaves room for
    // rounding and for how the first frame counts.
    ASSERT_GE(unscaled.ParticleCount(), 25);
    EXPECT_FALSE(VerticesOf(*f.canvas, Color(0, 1, 0)).empty());
    // They move as well as spawn: gravity has pulled the oldest down.
    float lowest = 0.0f;
    for (const Particle& p : unscaled.Particles())
        lowest = std::min(lowest, p.velocity.y);
    // Particles start with no speed, so after about 0.5 s at 1000 units per second squared the
    // oldest falls at up to about -500; -300 leaves a margin.
    EXPECT_LT(lowest, -300.0f);
}

TEST_F(UiParticlesTest, AMaskClipsThemAndACanvasGroupFadesThem)
{
    RectTransform& window = RectTransform::Create(*f.canvasRect, "Window");
    window.Place(Centre, Centre, Centre, {0, 0}, {300, 300});
    RectMask& mask = window.GetGameObject().AddComponent<RectMask>();
    window.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // This 0.8 times the group's 0.5 gives the 0.4 that the vertices must carry.
    const Color green(0, 1, 0, 0.8f);
    Burst(window, "Sparkles", 200, green).startSpeed = 0.0f;

    // The canvas fills the 1080 × 1920 screen at scale 1, so the window spans 390..690 by 810..1110.
    const auto bounds = [&](float& x0, float& y0, float& x1, float& y1)
    {
        // Starting from reversed extremes lets the first vertex set both ends.
        x0 = y0 = 1e9f;
        x1 = y1 = -1e9f;
        const UiMesh& mesh = f.ui.Meshes()[0].mesh;
        for (std::size_t i : VerticesOf(*f.canvas, green))
        {
            const Vertex& v = mesh.Vertices()[i];
            EXPECT_EQ(v.a, 102); // 0.4 of 255
            x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
        }
    };
    f.Frame();
    // Needed before the bounds are checked: with no vertices the reversed extremes would pass all
    // four comparisons below.
    ASSERT_FALSE(VerticesOf(*f.canvas, green).empty());
    float x0, y0, x1, y1;
    bounds(x0, y0, x1, y1);
    EXPECT_GE(x0, 390.0f - 1e-3f);
    EXPECT_LE(x1, 690.0f + 1e-3f);
    EXPECT_GE(y0, 810.0f - 1e-3f);
    EXPECT_LE(y1, 1110.0f + 1e-3f);

    // Without the mask the same particles reach well past the window.
    mask.SetEnabled(false);
    // Only the mesh is rebuilt. A whole frame would also advance the simulation, and these would
    // no longer be the same particles in the same places.
    f.ui.BuildMeshes();
    bounds(x0, y0, x1, y1);
    // The 600-unit box around the centre spans 240..840 by 660..1260, so among 200 particles some
    // are expected beyond these limits.
    EXPECT_LT(x0, 300.0f);
    EXPECT_GT(y1, 1200.0f);
}

TEST_F(UiParticlesTest, CanvasSpaceStaysWhereBornLocalSpaceFollowsTheElement)
{
    // A 540 × 960 screen draws the 1080 × 1920 canvas at half size; the canvas origin is the centre.
    UiFixture half({540, 960});
    struct Case
    {
        bool worldSpace;
        Color color;
        Vector2 screenAfterMove; // quad centre once the element moved
        float sidePixels;        // 40 units: canvas units, or local units under the element's scale of 2
    };
    // Screen y runs down and the centre is (270, 480). Born at (200, 100), the canvas-space quad
    // stays at 270 + 100 = 370 and 480 - 50 = 430, with side 40 × 0.5 = 20. The local one follows
    // the element to (-200, 0), which is 270 - 100 = 170 and 480, with side 40 × 2 × 0.5 = 40.
    const Case cases[] = {{true, Color(1, 0, 0), {370, 430}, 20.0f},
                          {false, Color(0, 1, 0), {170, 480}, 40.0f}};
    std::vector<RectTransform*> elements;
    for (const Case& c : cases)
    {
        RectTransform& rt = RectTransform::Create(*half.canvasRect, "Emitter");
        rt.Place(Centre, Centre, Centre, {200, 100}, {100, 100});
        rt.SetLocalScale({2, 2});
        UiParticles& ps = rt.GetGameObject().AddComponent<UiParticles>();
        // Stopped so that Emit(1) is the only source; the checks below count on exactly one quad
        // per emitter.
        ps.Stop(true);
        ps.worldSpace = c.worldSpace;
        ps.shape = EmitterShape::Point;
        ps.startSpeed = 0.0f;
        ps.startSize = 40.0f;
        ps.startLifetime = 10.0f;
        ps.startColors = {c.color};
        // Emitted before the element moves, and before any frame has run, so the birth place must
        // come from the element's current placement.
        ps.Emit(1);
        elements.push_back(&rt);
        if (c.worldSpace)
        {
            ASSERT_EQ(ps.Particles().size(), 1u);
            // The element's scale of 2 enlarges what lies inside it, not its own position, so the
            // birth point is (200, 100) and not doubled.
            EXPECT_NEAR(ps.Particles()[0].position.x, 200.0f, 1e-3f);
            EXPECT_NEAR(ps.Particles()[0].position.y, 100.0f, 1e-3f);
        }
    }
    for (RectTransform* rt : elements)
        rt->SetAnchoredPosition({-200, 0});
    half.Frame();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.worldSpace ? "canvas space" : "local space");
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        int found = 0;
        for (const Vertex& v : half.ui.Meshes()[0].mesh.Vertices())
            if (SameRgb(v, c.color))
            {
                ++found;
                lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
                hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
            }
        // Four vertices make one quad; this also makes sure that lo and hi were really set.
        ASSERT_EQ(found, 4);
        EXPECT_NEAR((lo.x + hi.x) * 0.5f, c.screenAfterMove.x, 0.01f);
        EXPECT_NEAR((lo.y + hi.y) * 0.5f, c.screenAfterMove.y, 0.01f);
        // The width of the bounds equals the quad's side only because the quad is not rotated.
        EXPECT_NEAR(hi.x - lo.x, c.sidePixels, 0.01f);
    }
}

TEST_F(UiParticlesTest, TheSameSeedRepeatsTheSameConfetti)
{
    const auto run = [&](std::uint64_t seed)
    {
        // Each run adds a new emitter. No frame is run in this test, so only the Simulate calls
        // below advance it.
        UiParticles& ps = Burst(*f.canvasRect, "Seeded", 30, Color(1, 1, 1));
        // The seed must be set before the first step, since that step spawns the burst and draws
        // its random values.
        ps.Reseed(seed);
        ps.shape = EmitterShape::Cone;
        ps.coneAngle = 60.0f;
        ps.startSpeed = {400.0f, 900.0f};
        ps.angularVelocity = {-300.0f, 300.0f};
        ps.gravity = 1500.0f;
        ps.drag = 2.0f;
        for (int i = 0; i < 20; ++i)
            ps.Simulate(1.0f / 60.0f);
        std::vector<float> out;
        // Twenty steps are a third of a second, well within the lifetime, so all 30 particles
        // remain and give 90 numbers.
        for (const Particle& p : ps.Particles())
            out.insert(out.end(), {p.position.x, p.position.y, p.rotation});
        return out;
    };
    // Exact float equality is meant: the same seed and the same steps must repeat the same
    // arithmetic.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}
