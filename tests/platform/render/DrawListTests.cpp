/*
 * Checks how a DrawList turns submitted items into few draw calls without changing what is drawn.
 * Items are added with a DrawState between BeginFrame and Draw; Draw sorts them, joins neighbours
 * whose state allows it and hands each batch to a backend. Tests about counts use
 * NullRenderBackend and the returned RenderStats, while tests about geometry use a recorder that
 * keeps the vertices and indices. The strictest ones draw the same shapes twice, once merged or
 * with a used builder and once alone or with a fresh one, and compare the results.
 */
#include "platform/render/DrawList.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/ShapeBuilder.h"
#include "platform/render/TextureStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

using namespace Veltmoor::Platform;

namespace
{
// The order of the members matters: they are initialised from top to bottom, so the list exists
// before the builder that is made from it, and the store before the two textures added to it.
struct DrawListFixture : ::testing::Test
{
    TextureStore textures;
    NullRenderBackend backend{1080, 1920};
    DrawList list;
    ShapeBuilder shapes{list};
    // The two images are alike, so when a batch breaks between a and b it is because of the ids
    // and not the pixels.
    TextureId a = textures.Add(Image(2, 2, Color::White()));
    TextureId b = textures.Add(Image(2, 2, Color::White()));

    void SetUp() override { Begin(); }
    // SetUp opens the first frame; a test that draws again calls this itself, or the earlier items
    // would still be in the list.
    void Begin()
    {
        backend.BeginFrame(Color::Black());
        list.BeginFrame(CameraView{}, 1.0f);
    }
    // The quads lie on top of each other, since in these tests only the state decides about order
    // and batches.
    void Quad(DrawState state) { list.AddQuad(state, Rect{0, 0, 1, 1}, Color::White()); }
    RenderStats Draw() { return list.Draw(backend, textures); }
};

// Keeps the geometry of every batch it is asked to draw.
struct GeometryRecorder final : RenderBackend
{
    // Owns copies of the data, because the tests compare meshes after the DrawList that produced
    // them has been destroyed.
    struct Mesh
    {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Mesh> meshes;

    Rect BeginFrame(Color) override
    {
        meshes.clear();
        return Viewport();
    }
    void EnsureTexture(TextureId, const Image&) override {}
    // One mesh is stored per call, so the number of meshes is also the number of draw calls.
    void DrawBatch(const RenderBatch& batch) override
    {
        meshes.push_back(
            {{batch.vertices.begin(), batch.vertices.end()}, {batch.indices.begin(), batch.indices.end()}});
    }
    void EndFrame() override {}
    void Present() override {}
    bool ReadPixels(Image&) override { return false; }
    Rect Viewport() const override { return {0, 0, 1080, 1920}; }
    std::size_t TextureUploads() const override { return 0; }
};

bool SameGeometry(const GeometryRecorder::Mesh& a, const GeometryRecorder::Mesh& b)
{
    // The sizes are compared first, which keeps the loop below within both vertex lists. Positions
    // and colours must then match exactly, with no tolerance: the same shape has to come from the
    // same arithmetic.
    if (a.indices != b.indices || a.vertices.size() != b.vertices.size()) return false;
    for (std::size_t i = 0; i < a.vertices.size(); ++i)
    {
        const Vertex &u = a.vertices[i], &v = b.vertices[i];
        if (u.position != v.position || u.r != v.r || u.g != v.g || u.b != v.b || u.a != v.a) return false;
    }
    return true;
}

struct SortCase
{
    DrawSpace space;
    int layer;
    int order;
};
} // namespace

TEST_F(DrawListFixture, SortsBySpaceLayerOrderThenSubmission)
{
    const SortCase items[] = {
        {DrawSpace::Screen, -500, 0}, // screen space comes after every world item, whatever its layer
        {DrawSpace::World, SortingLayer::Actors, 5},
        {DrawSpace::World, SortingLayer::Actors, -1},
        {DrawSpace::World, SortingLayer::Background, 9},
        {DrawSpace::World, SortingLayer::Actors, 5}, // ties keep submission order
        {DrawSpace::World, SortingLayer::Actors, 0},
        {DrawSpace::World, SortingLayer::Default, 100},
        {DrawSpace::Screen, 0, 0},
        {DrawSpace::World, 99999, 0}, // clamped, still above every named layer
    };
    for (const SortCase& c : items)
    {
        DrawState s;
        s.space = c.space;
        s.layer = c.layer;
        s.order = c.order;
        Quad(s);
    }
    // The order is read only after Draw, which is what sorts the items.
    Draw();
    // Background (3) and Default (6) come first, then Actors by order: -1 (2), 0 (5) and the two
    // fives as submitted (1, 4). The clamped layer (8) ends the world items, and the screen items
    // follow by layer, -500 (0) before 0 (7).
    const std::vector<std::size_t> expected{3, 6, 2, 5, 1, 4, 8, 0, 7};
    std::vector<std::size_t> actual;
    for (std::size_t i = 0; i < expected.size(); ++i)
        actual.push_back(list.DrawOrder(i));
    EXPECT_EQ(actual, expected);
}

TEST_F(DrawListFixture, SameTextureShapesShareOneDrawCall)
{
    // Circles and rounded rectangles alternate, and seven orders make the sort mix them further.
    // Texture, blend and clip stay the same, so nothing is left that could break the batch.
    for (int i = 0; i < 200; ++i)
    {
        DrawState s = DrawState::World(SortingLayer::Actors, i % 7).WithTexture(a);
        if (i % 3 == 0)
            shapes.AddCircle(s, {i * 0.1f, 0}, 0.5f,
                             ShapeStyle::Outlined(Color::White(), Color::Black(), 0.05f));
        else
            shapes.AddRoundedRect(s, {0, i * 0.1f, 2, 1}, 0.3f, ShapeStyle::Filled(Color::White()));
    }
    const RenderStats stats = Draw();
    EXPECT_EQ(stats.items, 200u);
    EXPECT_EQ(stats.drawCalls, 1u);
    // Stops the test here if there is no batch, since the next line reads the first one.
    ASSERT_EQ(backend.Batches().size(), 1u);
    EXPECT_EQ(backend.Batches()[0].texture, a);
    EXPECT_EQ(stats.rejected, 0u);
}

TEST_F(DrawListFixture, BatchesBreakOnTextureBlendAndClip)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the fixture is
        // handed in instead.
        void (*submit)(DrawListFixture&);
        std::size_t drawCalls;
    };
    // A batch ends where a neighbour in drawing order differs. Ten alternating textures therefore
    // cost 10 calls, but 2 once the order groups them. An additive quad between two normal ones
    // costs 3, as equal orders keep their sequence, and the four clip cases cost 3 because only
    // the first two match.
    const Case cases[] = {
        {"alternating textures",
         [](DrawListFixture& f)
         {
             for (int i = 0; i < 10; ++i)
                 f.Quad(DrawState{}.WithTexture(i % 2 ? f.a : f.b));
         },
         10},
        {"textures grouped by order",
         [](DrawListFixture& f)
         {
             for (int i = 0; i < 10; ++i)
                 f.Quad(DrawState::World(0, i % 2).WithTexture(i % 2 ? f.a : f.b));
         },
         2},
        {"additive between normal",
         [](DrawListFixture& f)
         {
             f.Quad(DrawState{}.WithTexture(f.a));
             f.Quad(DrawState{}.WithTexture(f.a).WithBlend(BlendMode::Additive));
             f.Quad(DrawState{}.WithTexture(f.a));
         },
         3},
        {"clip rects",
         [](DrawListFixture& f)
         {
             f.Quad(DrawState::Screen().WithClip({0, 0, 10, 10}));
             f.Quad(DrawState::Screen().WithClip({0, 0, 10, 10}));
             f.Quad(DrawState::Screen().WithClip({0, 0, 20, 10}));
             f.Quad(DrawState::Screen());
         },
         3},
        {"no texture and the white texture are one",
         [](DrawListFixture& f)
         {
             f.Quad(DrawState{});
             f.Quad(DrawState{}.WithTexture(f.textures.White()));
         },
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh frame for each case, so its count does not include the quads of the one before.
        Begin();
        c.submit(*this);
        EXPECT_EQ(Draw().drawCalls, c.drawCalls);
    }
}

TEST_F(DrawListFixture, BadIndicesAreRefusedWithoutLosingTheBatch)
{
    const Vertex v[3] = {Vertex::Make({0, 0}, Color::White(), {}), Vertex::Make({1, 0}, Color::White(), {}),
                         Vertex::Make({0, 1}, Color::White(), {})};
    // Three triangles over three vertices: the first is good, the second uses index 3, one past
    // the end, and the third a negative index. Each is judged by itself, so a bad one does not
    // take the good one with it.
    const int indices[] = {0, 1, 2, 0, 1, 3, -1, 0, 1};
    list.AddTriangles(DrawState{}, v, indices);
    // Follows the bad triangles with the same state and must still join their batch.
    Quad(DrawState{});
    const RenderStats stats = Draw();
    EXPECT_EQ(stats.rejected, 2u);
    EXPECT_EQ(stats.triangles, 3u); // the good triangle plus the quad's two
    EXPECT_EQ(stats.drawCalls, 1u);
}

TEST_F(DrawListFixture, StaleWritersAndUnknownTexturesAreHarmless)
{
    MeshWriter first = list.Begin(DrawState{});
    Quad(DrawState{}); // opens another item: `first` is closed
    EXPECT_FALSE(first.Valid());
    // A closed writer answers -1 instead of adding the vertex to the item that is open now.
    EXPECT_EQ(first.AddVertex({0, 0}, Color::White()), -1);
    list.AddQuad(DrawState{}.WithTexture(12345), Rect{0, 0, 1, 1}, Color::White());
    const RenderStats stats = Draw();
    // The unknown id falls back to the white texture, which the plain quad uses too, so both share
    // one call; the item that was opened and left empty adds none.
    EXPECT_EQ(stats.drawCalls, 1u);
    EXPECT_EQ(backend.Batches()[0].texture, textures.White());
}

TEST_F(DrawListFixture, TexturesUploadOnceAndAgainAfterAChange)
{
    Quad(DrawState{}.WithTexture(a));
    EXPECT_EQ(Draw().textureUploads, 1u);
    Begin();
    Quad(DrawState{}.WithTexture(a));
    // The stats count the uploads of one Draw, not a running total, so a texture the backend
    // already has gives 0.
    EXPECT_EQ(Draw().textureUploads, 0u);
    // The id stays the same and only the image is marked, so it is the mark that brings about the
    // second upload.
    textures.FindMutable(a)->MarkChanged();
    Begin();
    Quad(DrawState{}.WithTexture(a));
    EXPECT_EQ(Draw().textureUploads, 1u);
}

TEST_F(DrawListFixture, RepeatLastRecoloursButKeepsCoverage)
{
    shapes.AddCircle(DrawState::Screen(), {100, 100}, 20, ShapeStyle::Filled(Color::Hex(0x8BD66B)));
    ASSERT_TRUE(list.RepeatLast(DrawState::Screen().WithBlend(BlendMode::Additive), Color::Hex(0xFF3B3B)));
    const RenderStats stats = Draw();
    EXPECT_EQ(stats.items, 2u);
    // The additive blend keeps the repeat out of the first batch, so the two can be compared side
    // by side.
    ASSERT_EQ(backend.Batches().size(), 2u);
    EXPECT_EQ(backend.Batches()[1].blend, BlendMode::Additive);
    EXPECT_EQ(backend.Batches()[0].vertices, backend.Batches()[1].vertices);
    // A new frame also forgets which item was last.
    Begin();
    EXPECT_FALSE(list.RepeatLast(DrawState{}, Color::White())); // nothing this frame to repeat
}

TEST(DrawListKept, KeptTrianglesDrawAsGivenInTheirPlaceAndNeighboursStayWhole)
{
    TextureStore textures;
    GeometryRecorder backend;
    DrawList list;
    CameraView view;
    view.viewportSize = {1080, 1920};
    list.BeginFrame(view, 1.0f);
    const Color white = Color::White();
    const std::vector<Vertex> kept = {Vertex::Make({10, 10}, white, {}), Vertex::Make({20, 10}, white, {}),
                                      Vertex::Make({10, 20}, white, {})};
    const std::vector<int> keptIndices = {0, 1, 2};
    // All white and in one layer, so only the kept item's rules keep it out of its neighbours' batches.
    list.AddQuad(DrawState::World(0, 2), Rect{0, 0, 1, 1}, white);
    list.AddKept(DrawState::World(0, 1), kept, keptIndices);
    ASSERT_TRUE(list.RepeatLast(DrawState::World(0, 1).WithBlend(BlendMode::Additive), Color(1, 0, 0, 0.5f)));
    list.AddQuad(DrawState::World(0, 0), Rect{0, 0, 1, 1}, white);
    list.AddQuad(DrawState::World(0, 0), Rect{2, 0, 1, 1}, white);
    const RenderStats stats = list.Draw(backend, textures);
    // In drawing order: two quads of two triangles, the kept triangle, its repeat and the last
    // quad, 8 in all.
    EXPECT_EQ(stats.triangles, 2u + 2u + 1u + 1u + 2u);
    ASSERT_EQ(backend.meshes.size(), 4u);
    const auto& before = backend.meshes[0];
    // Two quads of four vertices joined in one mesh. The second one's indices have to be raised by
    // 4, so the highest must be 7; without that they would point back into the first quad.
    ASSERT_EQ(before.vertices.size(), 8u);
    EXPECT_EQ(*std::max_element(before.indices.begin(), before.indices.end()), 7) << "rebased on merging";
    EXPECT_EQ(backend.meshes[1].vertices, kept) << "in pixels as given, not mapped through the view";
    EXPECT_EQ(backend.meshes[1].indices, keptIndices);
    ASSERT_EQ(backend.meshes[2].vertices.size(), 3u); // the repeat, recoloured, is the list's own copy
    EXPECT_EQ(backend.meshes[2].vertices[1].position, kept[1].position);
    EXPECT_EQ(backend.meshes[2].vertices[1].g, 0);
    EXPECT_EQ(backend.meshes[3].vertices.size(), 4u);
}

// Each triangle of a batch as its three corners and their colours, in drawing order.
std::vector<std::array<Vertex, 3>> TrianglesOf(const std::vector<GeometryRecorder::Mesh>& meshes)
{
    std::vector<std::array<Vertex, 3>> triangles;
    // The meshes are joined into one list, so it no longer matters where a batch ended. Writing i
    // + 2 < size also holds for an empty mesh, where size - 2 would wrap around. A bad index, even
    // a negative one, becomes a throw from at() instead of a stray read.
    for (const GeometryRecorder::Mesh& m : meshes)
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
            triangles.push_back({m.vertices.at(static_cast<std::size_t>(m.indices[i])),
                                 m.vertices.at(static_cast<std::size_t>(m.indices[i + 1])),
                                 m.vertices.at(static_cast<std::size_t>(m.indices[i + 2]))});
    return triangles;
}

TEST(DrawListMerging, AMergedBatchDrawsWhatItsItemsWouldAloneHoweverTheyLie)
{
    // Quads submitted in drawing order are sent where they lie, sharing one index pattern; quads the
    // sort reorders, triangles among quads and repeats make the batch copy. Drawn with a texture per
    // item each goes alone, in the same order: the merged call must draw exactly those triangles.
    struct Case
    {
        const char* name;
        // The texture comes from a function called once per item, so the same case can be
        // submitted with one shared texture or with a new one each time.
        void (*submit)(DrawList&, const std::function<TextureId()>&);
    };
    const Case cases[] = {
        {"quads in drawing order",
         [](DrawList& l, const std::function<TextureId()>& t)
         {
             for (int i = 0; i < 5; ++i)
                 l.AddQuad(DrawState::Screen().WithTexture(t()), Rect{10.0f * i, 0, 8, 8}, Color::White());
         }},
        {"quads the sort reverses",
         [](DrawList& l, const std::function<TextureId()>& t)
         {
             // The orders run from 5 down to 1, so the quad submitted last is drawn first.
             for (int i = 0; i < 5; ++i)
                 l.AddQuad(DrawState::Screen(0, 5 - i).WithTexture(t()), Rect{10.0f * i, 0, 8, 8},
                           Color::White());
         }},
        {"triangles and repeats among quads",
         [](DrawList& l, const std::function<TextureId()>& t)
         {
             const Color white = Color::White();
             l.AddQuad(DrawState::Screen().WithTexture(t()), Rect{0, 0, 8, 8}, white);
             const Vertex v[4] = {Vertex::Make({0, 20}, white, {}), Vertex::Make({9, 20}, white, {}),
                                  Vertex::Make({9, 29}, white, {}), Vertex::Make({0, 29}, white, {})};
             // Two triangles that share the edge from 0 to 2 and cover the same area as a quad,
             // but arrive as loose triangles.
             const int fan[] = {0, 1, 2, 0, 2, 3};
             l.AddTriangles(DrawState::Screen().WithTexture(t()), v, fan);
             l.AddQuad(DrawState::Screen().WithTexture(t()), Rect{20, 0, 8, 8}, white);
             l.RepeatLast(DrawState::Screen().WithTexture(t()), Color(1, 0, 0, 0.5f));
             // World space is drawn before screen space, so this item moves to the front although
             // it was submitted last. It is also the reason why a merged run may need two calls.
             l.AddQuad(DrawState::World().WithTexture(t()), Rect{1, 1, 2, 2}, white);
         }},
        {"written quads, one item taking a triangle after them",
         [](DrawList& l, const std::function<TextureId()>& t)
         {
             auto corner = [](float x, float y) { return Vertex::Make({x, y}, Color::White(), {}); };
             MeshWriter w = l.Begin(DrawState::Screen().WithTexture(t()));
             w.AddQuad(corner(0, 0), corner(8, 0), corner(8, 8), corner(0, 8));
             w.AddQuad(corner(10, 0), corner(18, 0), corner(18, 8), corner(10, 8));
             // Two quads have used vertices 0 to 7, so the new vertex is 8 and the triangle ties
             // together corners of both. The quad after it starts at vertex 9, which is no
             // multiple of four, so a pattern that counts on four vertices per quad no longer
             // fits.
             w.AddTriangle(1, 4, w.AddVertex(corner(30, 30)));
             w.AddQuad(corner(20, 0), corner(28, 0), corner(28, 8), corner(20, 8));
             // Opening this item closes w, so w must not be written to from here on.
             MeshWriter quads = l.Begin(DrawState::Screen().WithTexture(t()));
             quads.AddQuad(corner(0, 40), corner(8, 40), corner(8, 48), corner(0, 48));
             l.AddQuad(DrawState::Screen().WithTexture(t()), Rect{0, 50, 8, 8}, Color::White());
             l.RepeatLast(DrawState::Screen().WithTexture(t()), Color(0, 1, 0, 1));
         }},
    };
    TextureStore textures;
    const TextureId shared = textures.Add(Image(2, 2, Color::White()));
    CameraView view;
    view.viewportSize = {1080, 1920};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // List and backend are new for every run, so nothing carries over from one to the next.
        // The texture store lies outside, which keeps the shared id valid for all cases.
        auto draw = [&](const std::function<TextureId()>& texture)
        {
            DrawList list;
            GeometryRecorder backend;
            list.BeginFrame(view, 1.0f);
            c.submit(list, texture);
            list.Draw(backend, textures);
            return backend.meshes;
        };
        const auto merged = draw([&] { return shared; });
        // Every item gets a texture of its own, so no two can merge and the result shows what each
        // draws alone.
        const auto alone = draw([&] { return textures.Add(Image(2, 2, Color::White())); });
        EXPECT_LE(merged.size(), 2u); // the world quad sorts first; all the screen items join one call
        // Makes sure the two runs really took different ways; otherwise the comparison below would
        // say nothing about merging.
        EXPECT_GT(alone.size(), merged.size());
        EXPECT_EQ(TrianglesOf(merged), TrianglesOf(alone));
    }
}

TEST_F(DrawListFixture, ShapesAreSmoothAndDegenerateOnesDrawNothing)
{
    // A circle of 100 px radius needs many segments; one of 2 px few. Both get a fading outer ring.
    shapes.AddCircle(DrawState::Screen(), {500, 500}, 100, ShapeStyle::Filled(Color::White()));
    // The count runs on over the whole frame, so the small circle's share is the difference.
    const std::size_t big = list.VertexCount();
    shapes.AddCircle(DrawState::Screen(), {500, 500}, 2, ShapeStyle::Filled(Color::White()));
    const std::size_t small = list.VertexCount() - big;
    EXPECT_GT(big, 4 * small);
    EXPECT_GE(small, 12u);

    // None of the next four may even open an item: a rectangle without width, a circle without
    // radius, a polygon of two points and a fill that is fully clear.
    const std::size_t items = list.ItemCount();
    shapes.AddRect(DrawState::Screen(), {0, 0, 0, 10}, ShapeStyle::Filled(Color::White()));
    shapes.AddCircle(DrawState::Screen(), {0, 0}, 0, ShapeStyle::Filled(Color::White()));
    const Vector2 line[] = {{1, 1}, {2, 2}};
    shapes.AddPolygon(DrawState::Screen(), line, ShapeStyle::Filled(Color::White()));
    shapes.AddRect(DrawState::Screen(), {0, 0, 10, 10}, ShapeStyle::Filled(Color::Clear()));
    EXPECT_EQ(list.ItemCount(), items);
}

TEST(ShapeBuilder, EverySizeOfAFullSceneBuildsAsItWouldAlone)
{
    // More sizes than a scene of zombies of four sizes uses, of every kind, filled and outlined, so the
    // builder's kept arcs and triangle lists are shared and reused across kinds and ring counts.
    TextureStore textures;
    std::vector<std::function<void(ShapeBuilder&, const DrawState&)>> shapes;
    // Four shapes for each of 24 sizes make 96, with radii from 3 to 164. Even sizes are filled
    // and odd ones outlined, apart from the ring, which takes a colour only.
    for (int i = 0; i < 24; ++i)
    {
        const float r = 3.0f + 7.0f * static_cast<float>(i);
        const ShapeStyle style = i % 2
                                     ? ShapeStyle::Outlined(Color::Hex(0x8BD66B), Color::Hex(0x2B2238), 3.0f)
                                     : ShapeStyle::Filled(Color::Hex(0x5B6FA8));
        // The second division is meant to be a whole-number one: it gives rows 0 to 3 of six
        // columns.
        const Vector2 at{100.0f + 30.0f * static_cast<float>(i % 6),
                         100.0f + 300.0f * static_cast<float>(i / 6)};
        // Captured by value, because the lambdas run long after this round's radius, style and
        // place are gone.
        shapes.push_back([=](ShapeBuilder& b, const DrawState& s) { b.AddCircle(s, at, r, style); });
        shapes.push_back(
            [=](ShapeBuilder& b, const DrawState& s) {
                b.AddRoundedRect(s, {at.x, at.y, 3 * r, 2 * r}, r * 0.5f, style);
            });
        shapes.push_back(
            [=](ShapeBuilder& b, const DrawState& s) {
                b.AddLine(s, at, at + Vector2{r, 2 * r}, r * 0.4f, style);
            });
        shapes.push_back([=](ShapeBuilder& b, const DrawState& s)
                         { b.AddRing(s, at, r, 2.0f, Color::Hex(0xFFD34D)); });
    }
    // Each shape on a batch of its own (a clip of its own).
    auto draw = [&](DrawList& list, ShapeBuilder& builder, auto order, std::size_t count)
    {
        GeometryRecorder backend;
        backend.BeginFrame(Color::Black());
        list.BeginFrame(CameraView{}, 1.0f);
        for (std::size_t k = 0; k < count; ++k)
        {
            const std::size_t i = order(k);
            // k sets the place in the drawing order, while i makes the clip width differ from
            // shape to shape (1000 to 1095), which stops neighbours from merging.
            shapes[i](builder, DrawState::Screen(0, static_cast<int>(k)).WithClip({0, 0, 1000.0f + i, 1900}));
        }
        list.Draw(backend, textures);
        return backend.meshes;
    };
    std::vector<GeometryRecorder::Mesh> alone;
    // The reference meshes: every shape gets a new list and builder, so no table kept from another
    // shape can have a part in them.
    for (std::size_t i = 0; i < shapes.size(); ++i)
    {
        DrawList list;
        ShapeBuilder fresh(list);
        // Throws if the shape drew nothing, instead of reading past an empty list.
        alone.push_back(draw(
                            list, fresh, [i](std::size_t) { return i; }, 1)
                            .at(0));
    }
    DrawList list;
    // This builder serves both passes, so the second starts with all that the first left in it.
    ShapeBuilder warm(list);
    for (int pass = 0; pass < 2; ++pass)
    {
        // Forwards, then backwards, so each kept table is first made by another kind of shape.
        auto order = [&](std::size_t k) { return pass == 0 ? k : shapes.size() - 1 - k; };
        const auto meshes = draw(list, warm, order, shapes.size());
        // A missing or merged mesh would shift all that follow, so the count has to be right
        // before they are matched by position.
        ASSERT_EQ(meshes.size(), shapes.size());
        for (std::size_t k = 0; k < shapes.size(); ++k)
            EXPECT_TRUE(SameGeometry(meshes[k], alone[order(k)]))
                << "shape " << order(k) << ", pass " << pass;
    }
}
