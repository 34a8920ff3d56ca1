/*
 * Each test puts an image in a fresh UI, changes its fill, shape, border, shadow, mask or texture,
 * and measures the triangles the UI system produces. MakeImage creates the image, Draw rebuilds
 * the meshes and reduces the first one to area, bounding box and vertex count, and ExpectBounds
 * compares boxes. Tests that need colour, alpha, uv or batches read that mesh directly. A setter
 * shows in the mesh only after BuildMeshes, so a rebuild comes before every measurement. Measured
 * positions are screen pixels with y down, while offsets passed to the UI have y up.
 */
#include "UiFixture.h"

#include "platform/core/Mathf.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Polygon.h"
#include "platform/ui/RectMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
struct Drawn
{
    double area = 0;
    Rect bounds;
    std::size_t vertices = 0;
};

// Draws one image at the screen centre, with no edge fade, and measures what came out (screen pixels).
Drawn Draw(UiFixture& f, UiImage& image)
{
    // A fringe would put vertices outside the edge and add its own triangles to the area, so the
    // exact numbers below hold only without it.
    f.ui.SetFeatherPixels(0);
    f.ui.BuildMeshes();
    // This refers to the UI system's own mesh, which the next build changes. The results are
    // copied into Drawn so that a test can compare two draws.
    const UiMesh& mesh = f.ui.Meshes()[0].mesh;
    Drawn d;
    d.area = mesh.Area();
    d.vertices = mesh.Vertices().size();
    // An empty fill leaves no first vertex to start the box from. The bounds then keep their
    // default and only the zero vertex count has meaning.
    if (mesh.Vertices().empty()) return d;
    // Starting from a real vertex matters: starting from zero would pin the minimum at 0, since
    // the image lies well inside positive screen coordinates.
    Vector2 lo = mesh.Vertices()[0].position, hi = lo;
    for (const Vertex& v : mesh.Vertices())
    {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    d.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    (void)image;
    return d;
}

// Relies on Box attaching a UiImage to the object it creates. Position {0, 0} is the canvas
// centre, screen point (540, 960), so a 400 × 100 image starts at x 540 - 200 = 340 and y 960 - 50
// = 910.
UiImage& MakeImage(UiFixture& f, Vector2 size)
{
    RectTransform& rt = f.Box(*f.canvasRect, "Image", {0, 0}, size);
    return *rt.GetGameObject().GetComponent<UiImage>();
}

void ExpectBounds(Rect actual, Rect expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

struct BarCase
{
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    Rect bounds; // screen pixels; the 400 × 100 image spans x 340..740, y 910..1010
    // GoogleTest finds this through argument-dependent lookup and prints the case name on failure
    // instead of the raw bytes of the struct.
    friend void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }
};
} // namespace

class BarFill : public ::testing::TestWithParam<BarCase>
{
};

TEST_P(BarFill, DrawsTheFilledShareFromItsOrigin)
{
    UiFixture f;
    UiImage& image = MakeImage(f, {400, 100});
    const BarCase& c = GetParam();
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    const Drawn d = Draw(f, image);
    // Area alone cannot tell the origins apart: a quarter from the left and a quarter from the
    // right both give 10000. The bounds settle which side was kept.
    EXPECT_NEAR(d.area, 400.0 * 100.0 * c.amount, 0.5);
    ExpectBounds(d.bounds, c.bounds);
}

INSTANTIATE_TEST_SUITE_P(
    Image, BarFill,
    ::testing::Values(
        BarCase{"FromLeft", FillMethod::Horizontal, FillOrigin::Left, 0.25f, {340, 910, 100, 100}},
        BarCase{"FromRight", FillMethod::Horizontal, FillOrigin::Right, 0.25f, {640, 910, 100, 100}},
        BarCase{"FromBottom", FillMethod::Vertical, FillOrigin::Bottom, 0.3f, {340, 980, 400, 30}},
        BarCase{"FromTop", FillMethod::Vertical, FillOrigin::Top, 0.3f, {340, 910, 400, 30}},
        BarCase{"Full", FillMethod::Horizontal, FillOrigin::Left, 1.0f, {340, 910, 400, 100}},
        BarCase{"NoMethodIgnoresAmount", FillMethod::None, FillOrigin::Left, 1.0f, {340, 910, 400, 100}}));

TEST(ImageFill, EmptyFillDrawsNothingAndBadAmountsAreClamped)
{
    UiFixture f;
    UiImage& image = MakeImage(f, {400, 100});
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0);
    EXPECT_EQ(Draw(f, image).vertices, 0u);
    // NaN compares false with both limits, so a plain range check could let it through. The setter
    // has to store 0 for it.
    image.SetFillAmount(std::nanf(""));
    EXPECT_EQ(image.FillAmount(), 0.0f);
    image.SetFillAmount(7);
    EXPECT_NEAR(Draw(f, image).area, 40000.0, 0.5);
}

TEST(ImageFill, RoundedBarFillsTheRoundedShapeNotItsBox)
{
    UiFixture f;
    UiImage& image = MakeImage(f, {400, 100});
    // The radius is half the height, so both ends are half circles and the area is about 300 × 100
    // + π × 50² = 37854.
    image.SetCornerRadius(50); // a pill
    const double full = Draw(f, image).area;
    EXPECT_LT(full, 400.0 * 100.0);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    // The cut at x 540 is the shape's line of symmetry, so half the width is also half the area.
    EXPECT_NEAR(Draw(f, image).area, full / 2, 1.0);
    // The amount is a share of the width, not of the area: 0.1 × 400 = 40 pixels, which ends
    // inside the 50 pixel cap.
    image.SetFillAmount(0.1f); // only the rounded cap: less than a tenth of the box
    const Drawn cap = Draw(f, image);
    EXPECT_LT(cap.area, 4000.0);
    EXPECT_NEAR(cap.bounds.width, 40.0f, 0.01f);
}

struct RadialCase
{
    float amount;
    bool clockwise;
};

class RadialSquare : public ::testing::TestWithParam<RadialCase>
{
};

// On a square, every eighth of a turn from twelve o'clock adds an eighth of the area.
TEST_P(RadialSquare, SweepsClockwiseFromTheTop)
{
    UiFixture f;
    UiImage& image = MakeImage(f, {200, 200});
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillClockwise(GetParam().clockwise);
    image.SetFillAmount(GetParam().amount);
    EXPECT_NEAR(Draw(f, image).area, 200.0 * 200.0 * GetParam().amount, 1.0);
}

// Area follows the angle exactly only at multiples of an eighth, where the ray meets a corner or
// the middle of a side and each step adds a triangle of 100 × 100 / 2 = 5000. A sixteenth would
// cover about 2071, not 2500. Amounts above 0.5 also cover sweeps wider than half a turn.
INSTANTIATE_TEST_SUITE_P(Image, RadialSquare,
                         ::testing::Values(RadialCase{0.125f, true}, RadialCase{0.25f, true},
                                           RadialCase{0.5f, true}, RadialCase{0.625f, true},
                                           RadialCase{0.875f, true}, RadialCase{0.375f, false}));

TEST(ImageFill, QuarterSweepCoversTheTopRightQuarter)
{
    UiFixture f;
    UiImage& image = MakeImage(f, {200, 200});
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillAmount(0.25f);
    ExpectBounds(Draw(f, image).bounds, {540, 860, 100, 100}); // right of centre, above it (y down)
    image.SetFillClockwise(false);
    ExpectBounds(Draw(f, image).bounds, {440, 860, 100, 100});
    image.SetFillClockwise(true);
    image.SetFillAmount(0.75f); // everything but the top-left quarter
    const Drawn d = Draw(f, image);
    // Three quarters still touch all four sides, so the box is the whole square and only the area
    // shows the missing part.
    ExpectBounds(d.bounds, {440, 860, 200, 200});
    EXPECT_NEAR(d.area, 30000.0, 1.0);
}

TEST(ImageFill, RadialFillOfACircleGrowsWithTheAngle)
{
    UiFixture f;
    UiImage& image = MakeImage(f, {300, 300});
    image.SetShape(ImageShape::Ellipse);
    const double full = Draw(f, image).area;
    // The curve is drawn with straight edges, so its area differs slightly from the true circle.
    // The fills below are compared with the measured area, which keeps that error out of them.
    EXPECT_NEAR(full, Mathf::Pi * 150.0 * 150.0, full * 0.01);
    image.SetFillMethod(FillMethod::Radial360);
    for (float amount : {0.1f, 0.4f, 0.6f, 0.95f})
    {
        image.SetFillAmount(amount);
        EXPECT_NEAR(Draw(f, image).area, full * amount, full * 0.01) << amount;
    }
}

TEST(ImageFill, BorderIsCutByTheFillToo)
{
    UiFixture f;
    UiImage& image = MakeImage(f, {400, 100});
    image.SetBorder(4, Color::Black());
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    const Drawn d = Draw(f, image);
    // The border lies inside the 400 × 100 edge and adds no area. Border triangles left uncut
    // would raise this total and stretch the bounds to x 740.
    EXPECT_NEAR(d.area, 20000.0, 0.5);
    ExpectBounds(d.bounds, {340, 910, 200, 100});
}

TEST(Image, BorderIsABandOfItsOwnColourInsideTheEdge)
{
    UiFixture f;
    UiImage& image = MakeImage(f, {400, 100});
    image.SetColor(Color::Hex(0x20263F));
    image.SetBorder(4, Color::Hex(0x3B4470));
    f.ui.SetFeatherPixels(0);
    f.ui.BuildMeshes();
    double border = 0, body = 0;
    const UiMesh& mesh = f.ui.Meshes()[0].mesh;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3)
    {
        // The first vertex decides the colour of the whole triangle, which relies on border and
        // body sharing no triangle.
        const Vertex& a = mesh.Vertices()[mesh.Indices()[i]];
        const Vertex& b = mesh.Vertices()[mesh.Indices()[i + 1]];
        const Vertex& c = mesh.Vertices()[mesh.Indices()[i + 2]];
        // Half the absolute cross product of two edges is the triangle's area, whichever way it
        // winds.
        const double area = std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                      (b.position.y - a.position.y) * (c.position.x - a.position.x)) *
                            0.5;
        (a.r == 0x3B && a.g == 0x44 && a.b == 0x70 ? border : body) += area;
    }
    EXPECT_NEAR(body, 392.0 * 92.0, 0.5);
    EXPECT_NEAR(border, 400.0 * 100.0 - 392.0 * 92.0, 0.5);
}

TEST(Image, ShadowFallsBelowAndFadesOut)
{
    UiFixture f;
    UiImage& image = MakeImage(f, {400, 100});
    UiImage::Shadow shadow;
    shadow.offset = {0, -10};
    shadow.blur = 20;
    image.SetShadow(shadow);
    f.ui.SetFeatherPixels(0);
    f.ui.BuildMeshes();
    const UiMesh& mesh = f.ui.Meshes()[0].mesh;
    // With y down, the lowest point on screen has the greatest y, hence the maximum.
    float lowest = 0;
    for (const Vertex& v : mesh.Vertices())
    {
        lowest = std::max(lowest, v.position.y);
        // The image itself ends at y 1010, so the vertices past 1015 belong to the shadow alone.
        if (v.position.y > 1015)
        {
            EXPECT_EQ(v.a, 0) << "only the faded edge reaches that far";
        }
    }
    EXPECT_NEAR(lowest, 1010 + 10 + 10, 0.5); // bottom edge + offset + half the blur
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    f.ui.BuildMeshes();
    EXPECT_NEAR(f.ui.Meshes()[0].mesh.Area(), 20000.0, 0.5) << "a partial fill drops the shadow";
}

TEST(Image, GroupAlphaAndMaskReachTheVertices)
{
    UiFixture f;
    RectTransform& viewport = f.Box(*f.canvasRect, "Viewport", {0, 0}, {200, 200});
    // The viewport's own image would add its triangles to the same mesh and spoil the area and
    // alpha checks.
    viewport.GetGameObject().GetComponent<UiImage>()->SetEnabled(false);
    viewport.GetGameObject().AddComponent<RectMask>();
    viewport.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    RectTransform& row = f.Box(viewport, "Row", {0, 100}, {200, 100}); // half of it above the viewport
    row.GetGameObject().GetComponent<UiImage>()->SetColor(Color(1, 0, 0, 0.8f));
    f.ui.SetFeatherPixels(0);
    f.ui.BuildMeshes();
    const UiMesh& mesh = f.ui.Meshes()[0].mesh;
    // The row spans 50 to 150 above the centre and the viewport ends at 100, so 50 of its 100
    // units remain, starting at screen y 960 - 100 = 860.
    EXPECT_NEAR(mesh.Area(), 200.0 * 50.0, 0.5);
    for (const Vertex& v : mesh.Vertices())
    {
        EXPECT_EQ(v.a, 102); // 0.4 of 255
        EXPECT_GE(v.position.y, 860.0f - 1e-3f);
    }
    row.SetAnchoredPosition({0, 400}); // scrolled out entirely
    f.ui.BuildMeshes();
    EXPECT_EQ(f.ui.Meshes()[0].mesh.Vertices().size(), 0u);
}

TEST(Image, EdgeFadeAddsAPixelOfTransparentFringe)
{
    UiFixture f({540, 960});
    UiImage& image = MakeImage(f, {400, 100});
    image.SetCornerRadius(24);
    // The fringe is measured in screen pixels, not canvas units: at this half scale it must still
    // be a full pixel, giving 169 rather than 169.5.
    f.ui.SetFeatherPixels(1);
    f.ui.BuildMeshes();
    const UiMesh& mesh = f.ui.Meshes()[0].mesh;
    float minX = 1e9f;
    for (const Vertex& v : mesh.Vertices())
        minX = std::min(minX, v.position.x);
    EXPECT_NEAR(minX, 270 - 100 - 1, 0.05f); // half scale: 200 px wide around x 270, one pixel of fringe
}

TEST(Image, SpriteRegionIsStretchedOverTheShapeAndCutByTheFill)
{
    UiFixture f;
    UiImage& image = MakeImage(f, {400, 100});
    image.SetTexture(7, {0.5f, 0.0f, 0.5f, 1.0f}); // the right half of texture 7
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    f.ui.SetFeatherPixels(0);
    f.ui.BuildMeshes();
    const UiMesh& mesh = f.ui.Meshes()[0].mesh;
    // This must stop the test on failure, because the next line indexes the first batch.
    ASSERT_EQ(mesh.Batches().size(), 1u);
    EXPECT_EQ(mesh.Batches()[0].texture, 7u);
    for (const Vertex& v : mesh.Vertices())
    {
        // u runs 0.5 → 1 across the image, so the left half of it shows 0.5 → 0.75.
        EXPECT_NEAR(v.uv.x, 0.5f + (v.position.x - 340) / 400 * 0.5f, 1e-4f);
        // The cut edge at x 540 gives 0.5 + 200 / 400 × 0.5 = 0.75. Squeezing the whole region
        // into the visible half would reach 1.
        EXPECT_LE(v.uv.x, 0.75f + 1e-4f);
        // v runs down the texture as y runs down the screen.
        EXPECT_NEAR(v.uv.y, (v.position.y - 910) / 100, 1e-4f);
    }
}
