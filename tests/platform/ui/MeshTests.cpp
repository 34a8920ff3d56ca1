// A canvas's mesh is put together from its graphics' kept meshes. Indices count from their batch's first
// vertex, so when an appended batch continues the last one its indices must move with it: a slip there
// draws triangles between unrelated corners.
#include "platform/ui/UiMesh.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Veltmoor::Platform;

namespace
{
struct Triangle
{
    std::array<Vector2, 3> corners;
    TextureId texture;
    bool operator==(const Triangle&) const = default;
};

std::vector<Triangle> Triangles(const UiMesh& mesh)
{
    std::vector<Triangle> out;
    for (const UiBatch& b : mesh.Batches())
        for (std::uint32_t i = 0; i + 2 < b.indexCount; i += 3)
        {
            Triangle t{{}, b.texture};
            for (std::uint32_t k = 0; k < 3; ++k)
            {
                const int index = mesh.Indices()[b.firstIndex + i + k];
                EXPECT_GE(index, 0);
                EXPECT_LT(static_cast<std::uint32_t>(index), b.vertexCount);
                t.corners[k] = mesh.Vertices()[b.firstVertex + static_cast<std::uint32_t>(index)].position;
            }
            out.push_back(t);
        }
    return out;
}

// A square (two triangles) or, with more points, a round shape fanned from its centre.
void AddShape(UiMesh& mesh, Vector2 at, std::size_t points, TextureId texture)
{
    std::vector<UiVertex> corners;
    for (std::size_t i = 0; i < points; ++i)
    {
        const float x = (i == 1 || i == 2) ? 10.0f : 0.0f, y = i >= 2 ? 10.0f : 0.0f;
        corners.push_back({at + Vector2{x + static_cast<float>(i), y}, Color::White(), {}});
    }
    mesh.AddConvex(corners.data(), corners.size(), texture);
}
} // namespace

TEST(UiMesh, AppendedMeshesDrawTheTrianglesTheirShapesWouldDrawAddedOneByOne)
{
    const Vector2 shift{100, 50};
    UiMesh first, second, appended, direct;
    // The first ends on texture 3, which the second begins with: that batch continues across the join.
    AddShape(first, {0, 0}, 4, NoTexture);
    AddShape(first, {20, 0}, 6, 3);
    AddShape(second, {40, 0}, 5, 3);
    AddShape(second, {60, 0}, 4, NoTexture);
    AddShape(second, {80, 0}, 4, 3);
    appended.Append(first);
    appended.Append(second, shift);

    AddShape(direct, {0, 0}, 4, NoTexture);
    AddShape(direct, {20, 0}, 6, 3);
    AddShape(direct, Vector2{40, 0} + shift, 5, 3);
    AddShape(direct, Vector2{60, 0} + shift, 4, NoTexture);
    AddShape(direct, Vector2{80, 0} + shift, 4, 3);

    EXPECT_EQ(appended.Batches().size(), 4u);
    EXPECT_EQ(Triangles(appended), Triangles(direct));
    EXPECT_DOUBLE_EQ(appended.Area(), direct.Area());
}
