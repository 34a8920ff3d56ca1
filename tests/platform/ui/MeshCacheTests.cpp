// Images and texts keep their triangles between frames, and a canvas keeps its mesh while none of its
// graphics changed. A kept mesh that misses a change shows last frame's UI: after each change the mesh
// must be what a UI built fresh in the changed state draws.
#include "UiFixture.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/TextureStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
struct Stage : UiFixture
{
    TextureStore textures;
    FontLibrary fonts{textures};
    RectTransform* panel = nullptr;
    UiImage* image = nullptr;
    UiText* text = nullptr;

    Stage()
    {
        ui.SetFonts(&fonts);
        panel = &RectTransform::Create(*canvasRect, "Panel");
        panel->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 800});
        RectTransform& box = Box(*panel, "Box", {-100, 50}, {300, 160});
        image = box.GetGameObject().GetComponent<UiImage>();
        image->SetCornerRadius(24);
        image->SetColor(Color(0.2f, 0.6f, 0.9f));
        RectTransform& label = RectTransform::Create(*panel, "Label");
        label.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {600, 120});
        text = &label.GetGameObject().AddComponent<UiText>();
        text->SetText("Gold 120");
    }
    ~Stage() { ui.SetFonts(nullptr); }

    std::vector<Vertex> Drawn()
    {
        ui.BuildMeshes();
        std::vector<Vertex> all;
        for (const UiSystem::CanvasMesh& m : ui.Meshes())
            all.insert(all.end(), m.mesh.Vertices().begin(), m.mesh.Vertices().end());
        return all;
    }
};

bool Same(const std::vector<Vertex>& a, const std::vector<Vertex>& b)
{
    return a == b;
}

struct Change
{
    const char* what;
    std::function<void(Stage&)> apply;
};

const std::vector<Change> Changes = {
    {"colour", [](Stage& s) { s.image->SetColor(Color(0.9f, 0.3f, 0.1f)); }},
    {"alpha", [](Stage& s) { s.image->SetAlpha(0.5f); }},
    {"tint", [](Stage& s) { s.image->SetTint(Color(0.5f, 0.5f, 0.5f)); }},
    {"colour override", [](Stage& s) { s.image->SetColorOverride(Color(0.5f, 0.5f, 0.5f)); }},
    {"shape", [](Stage& s) { s.image->SetShape(ImageShape::Ellipse); }},
    {"corner radius", [](Stage& s) { s.image->SetCornerRadius(4); }},
    {"border", [](Stage& s) { s.image->SetBorder(6, Color::Black()); }},
    {"gradient", [](Stage& s) { s.image->SetGradientBottom(Color(0.1f, 0.1f, 0.4f)); }},
    {"shadow", [](Stage& s) { s.image->SetShadow({}); }},
    {"sprite",
     [](Stage& s) {
         s.image->SetTexture(7, {0, 0, 0.5f, 0.5f});
     }},
    {"fill",
     [](Stage& s)
     {
         s.image->SetFillMethod(FillMethod::Horizontal);
         s.image->SetFillAmount(0.4f);
     }},
    {"rect size",
     [](Stage& s) {
         s.image->GetRectTransform().SetSizeDelta({200, 200});
     }},
    {"parent moved",
     [](Stage& s) {
         s.panel->SetAnchoredPosition({40, -30});
     }},
    {"moved by a fraction of a pixel",
     [](Stage& s) {
         s.panel->SetAnchoredPosition({0.37f, -0.61f});
     }},
    {"parent scaled",
     [](Stage& s) {
         s.panel->SetLocalScale({1.5f, 1.5f});
     }},
    {"screen size (canvas scale)",
     [](Stage& s) {
         s.ui.SetScreenSize({720, 1280});
     }},
    {"group alpha", [](Stage& s) { s.panel->GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.3f); }},
    {"mask", [](Stage& s) { s.panel->GetGameObject().AddComponent<RectMask>().SetPadding(-300); }},
    {"hidden", [](Stage& s) { s.image->GetGameObject().SetActive(false); }},
    {"drawn later", [](Stage& s) { s.image->GetRectTransform().SetAsLastSibling(); }},
    {"text", [](Stage& s) { s.text->SetText("Gold 121"); }},
    {"font size", [](Stage& s) { s.text->SetFontSize(64); }},
    {"text alignment", [](Stage& s) { s.text->SetAlignment(Alignment::UpperLeft); }},
    {"text shadow",
     [](Stage& s) {
         s.text->SetShadow(Color::Black(), {3, -3});
     }},
    {"text colour", [](Stage& s) { s.text->SetColor(Color(1.0f, 0.8f, 0.2f)); }},
};
} // namespace

TEST(UiMeshCache, TheFrameAfterAChangeShowsIt)
{
    for (const Change& c : Changes)
    {
        SCOPED_TRACE(c.what);
        Stage kept;
        kept.Drawn();
        const std::vector<Vertex> before = kept.Drawn(); // second frame: everything comes from the cache
        c.apply(kept);
        const std::vector<Vertex> after = kept.Drawn();
        Stage fresh;
        c.apply(fresh);
        EXPECT_TRUE(Same(after, fresh.Drawn()));
        EXPECT_FALSE(Same(after, before)); // the change is one the mesh shows at all
    }
}

TEST(UiMeshCache, MovedTextStaysOnWholePixels)
{
    Stage s;
    s.image->GetGameObject().SetActive(false); // only the glyphs are drawn
    s.Drawn();
    for (const float step : {0.25f, 0.5f, 0.75f, 1.3f})
    {
        s.panel->SetAnchoredPosition({step, -step});
        const std::vector<Vertex> drawn = s.Drawn();
        ASSERT_FALSE(drawn.empty());
        for (const Vertex& v : drawn)
        {
            EXPECT_EQ(v.position.x, std::round(v.position.x)) << step;
            EXPECT_EQ(v.position.y, std::round(v.position.y)) << step;
        }
    }
}

TEST(UiMeshCache, SettingTheSameValuesKeepsTheMesh)
{
    Stage s;
    s.Drawn();
    const UiMesh& mesh = s.ui.Meshes()[0].mesh;
    const Vertex* kept = mesh.Vertices().data();
    s.image->SetColor(s.image->GetColor());
    s.image->SetCornerRadius(s.image->CornerRadius());
    s.text->SetText("Gold 120");
    s.Drawn();
    // Not rebuilt: still the same storage, and the painted triangles were not redone.
    EXPECT_EQ(mesh.Vertices().data(), kept);
    EXPECT_EQ(s.image->MeshCache().Stamp(),
              [&]
              {
                  const auto stamp = s.image->MeshCache().Stamp();
                  s.Drawn();
                  return stamp;
              }());
}

TEST(UiMeshCache, AGraphicThatMovesOnItsOwnIsPaintedEveryFrameAmongKeptOnes)
{
    Stage s;
    RectTransform& rt = RectTransform::Create(*s.panel, "Sparkles");
    rt.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    UiParticles& particles = rt.GetGameObject().AddComponent<UiParticles>();
    particles.startLifetime = 10.0f;
    particles.Emit(5);
    const std::vector<Vertex> first = s.Drawn();
    particles.Emit(5);
    const std::vector<Vertex> second = s.Drawn();
    EXPECT_GT(second.size(), first.size());
    // The kept image and text are still there, ahead of the particles.
    Stage still;
    const std::vector<Vertex> base = still.Drawn();
    ASSERT_GE(second.size(), base.size());
    EXPECT_TRUE(Same({second.begin(), second.begin() + static_cast<std::ptrdiff_t>(base.size())}, base));
}

TEST(UiMeshCache, AResizedParentMovesAChildAnchoredToItsCornerThoughNeitherTransformWasSet)
{
    // The panel grows about its centre, so its own transform stays where it was; the child's place follows
    // only from the panel's rectangle.
    const auto addCorner = [](Stage& s)
    {
        RectTransform& corner = s.Box(*s.panel, "Corner", {40, -40}, {60, 60});
        corner.SetAnchors({0, 1}, {0, 1});
    };
    Stage kept;
    addCorner(kept);
    kept.Drawn();
    kept.Drawn();
    kept.panel->SetSizeDelta({600, 500});
    const std::vector<Vertex> after = kept.Drawn();
    Stage fresh;
    addCorner(fresh);
    fresh.panel->SetSizeDelta({600, 500});
    EXPECT_TRUE(Same(after, fresh.Drawn()));
}

TEST(UiMeshCache, AnElementThatOnlyMovesIsNotPaintedAgain)
{
    // An odd screen gives the canvas a scale whose products round differently at every place, so the
    // screen map read off an element's corners wobbles in its last bits as it moves.
    Stage s;
    s.ui.SetScreenSize({1013, 1777});
    s.Drawn();
    const auto painted = s.image->MeshCache().Stamp(), laidOut = s.text->MeshCache().Stamp();
    for (const float x : {13.37f, 101.9f, -77.77f, 250.3f, 3.1f})
    {
        s.panel->SetAnchoredPosition({x, x * 0.7f});
        s.Drawn();
        EXPECT_EQ(s.image->MeshCache().Stamp(), painted) << x;
        EXPECT_EQ(s.text->MeshCache().Stamp(), laidOut) << "a text moved by fractions of a pixel, " << x;
    }
    // A bar over a walking enemy: a unit a fraction of a pixel wide, far down the screen, where the
    // positions it is placed from carry rounding a thousand times its size.
    s.panel->SetLocalScale({0.05f, 0.05f});
    s.panel->SetAnchoredPosition({300, -800});
    s.Drawn();
    const auto far = s.image->MeshCache().Stamp();
    for (int step = 1; step <= 20; ++step)
    {
        s.panel->SetAnchoredPosition({300 + 3.1f * step, -800 + 1.7f * step});
        s.Drawn();
        EXPECT_EQ(s.image->MeshCache().Stamp(), far) << step;
    }
}
