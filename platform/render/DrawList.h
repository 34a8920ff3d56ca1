#pragma once
// The frame's render queue. Renderers, text, particles and the UI submit items (triangles with a
// texture, blend mode, optional clip and sort position); Draw sorts them by space (world before
// screen), sorting layer, order in layer and submission sequence, and merges neighbours that share a
// texture, blend and clip into one backend draw call. Buffers are kept between frames.
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/Affine2.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawState.h"
#include "platform/render/MeshWriter.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Vertex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Veltmoor::Platform
{

class RenderBackend;
class TextureStore;

class DrawList
{
public:
    DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    /// Drops the last frame's items (keeping the memory) and starts collecting a frame seen through
    /// `view`; `featherPixels` is the backend's anti-aliasing ramp (RenderBackend::EdgeFeatherPixels).
    void BeginFrame(const CameraView& view, float featherPixels = 1.0f);
    const CameraView& View() const { return view_; }
    float FeatherPixels() const { return featherPixels_; }
    /// Screen pixels per unit of `space`.
    float PixelsPerUnit(DrawSpace space) const
    {
        return space == DrawSpace::World ? view_.PixelsPerUnit() : 1.0f;
    }
    /// Where a point of `space` lands in viewport pixels.
    Vector2 ToScreen(DrawSpace space, Vector2 p) const
    {
        return space == DrawSpace::World ? worldToScreen_.Apply(p) : p;
    }

    /// Opens a new item and returns the writer for its geometry. The previous item is closed.
    MeshWriter Begin(const DrawState& state);

    /// An axis-aligned quad. In world space `rect` is lower-left based (y up), in screen space top-left
    /// based (y down); either way the top edge gets the top of `uv` (texture space: origin top-left,
    /// 0..1, v down).
    void AddQuad(const DrawState& state, Rect rect, Color color, Rect uv = {0, 0, 1, 1});
    /// A quad of any shape from its corners as seen on screen: top-left, top-right, bottom-right,
    /// bottom-left, in the state's space.
    void AddQuad(const DrawState& state, const std::array<Vector2, 4>& corners, Color color,
                 Rect uv = {0, 0, 1, 1});
    /// Triangles from caller-made vertices: positions in the state's space, indices into `vertices`.
    /// Triangles with an index outside `vertices` are refused (counted as rejected).
    void AddTriangles(const DrawState& state, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Triangles the caller keeps from frame to frame (a UI canvas that stands still), already in viewport
    /// pixels whatever the state's space, which then only places them in the sort. They are drawn from the
    /// caller's memory, neither copied nor checked: it must hold them unchanged until the next BeginFrame,
    /// and every index must be one of `vertices`. They go in calls of their own, never merged with
    /// neighbours, since merging would copy them.
    void AddKept(const DrawState& state, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Submits the previous item's geometry again under `state`, recoloured: every vertex takes the rgb
    /// of `tint` and its own alpha times tint's alpha. Emission and hit flashes use this with additive
    /// blend. False when there is no previous item this frame.
    bool RepeatLast(const DrawState& state, Color tint);

    /// Sorts, batches and sends the frame's items to `backend`, uploading textures it lacks. Unknown
    /// texture ids draw white. The items stay until the next BeginFrame.
    RenderStats Draw(RenderBackend& backend, const TextureStore& textures);

    std::size_t ItemCount() const { return items_.size(); }
    std::size_t VertexCount() const { return vertices_.size(); }
    /// Which item (by submission index, from 0) was drawn at `position` by the last Draw; for tests and
    /// tools. SIZE_MAX for a position past the items drawn.
    std::size_t DrawOrder(std::size_t position) const
    {
        return position < keys_.size() ? static_cast<std::size_t>(keys_[position] & SequenceMask) : SIZE_MAX;
    }

private:
    friend class MeshWriter;
    static constexpr std::uint64_t SequenceMask = 0x7FFFFFFFull;

    struct Item
    {
        DrawState state;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        // An item of nothing but quads (AddQuad, MeshWriter::AddQuad with corners, or a repeat of one)
        // writes no indices: its triangles are the start of the list's quad pattern, which a run of such
        // items lying side by side can share as a whole.
        bool quad = false;
        // Set for kept geometry (AddKept), which stays in the caller's memory.
        const Vertex* keptVertices = nullptr;
        const int* keptIndices = nullptr;
    };

    // The batch being gathered. Its vertices stay where they lie while every item that joins follows
    // on in the list's memory (sprites submitted in their drawing order do), and its indices stay the
    // quad pattern while every item is a quad; only a batch that breaks either is copied.
    struct Batch
    {
        DrawState state;
        TextureId texture = NoTexture;
        bool kept = false;
        const Vertex* vertices = nullptr;
        std::size_t vertexCount = 0;
        bool verticesCopied = false;
        const int* indices = nullptr;
        std::size_t indexCount = 0;
        bool indicesCopied = false;
    };

    void CloseOpen();
    Item& OpenItem(const DrawState& state);
    const Vertex* VerticesOf(const Item& item) const
    {
        return item.keptVertices ? item.keptVertices : vertices_.data() + item.firstVertex;
    }
    const int* IndicesOf(const Item& item) const
    {
        if (item.quad) return quadPattern_.data();
        return item.keptIndices ? item.keptIndices : indices_.data() + item.firstIndex;
    }
    /// The quad pattern long enough for `quads` quads in a row.
    void EnsureQuadPattern(std::size_t quads);
    /// Writes out the pattern indices of the open quad item, which is about to take other geometry.
    void WriteQuadIndices(Item& item);
    static std::uint64_t SortKey(const DrawState& state, std::uint32_t sequence);
    static bool SameBatch(const DrawState& a, TextureId textureA, const DrawState& b, TextureId textureB);
    void StartBatch(const Item& item, TextureId texture);
    void JoinBatch(const Item& item);
    void Flush(RenderBackend& backend, const TextureStore& textures, RenderStats& stats);

    CameraView view_;
    Affine2 worldToScreen_; // the view as one map, so converting a vertex is two multiply-adds
    float featherPixels_ = 1.0f;
    std::uint32_t frame_ = 1;
    bool open_ = false;
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_; // relative to their item's first vertex
    std::vector<std::uint64_t> keys_;
    std::vector<int> quadPattern_; // 0,1,2, 0,2,3, then the same for each next four vertices
    Batch batch_;
    std::vector<Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::size_t rejected_ = 0;
};

inline bool MeshWriter::Valid() const
{
    return list_ && list_->open_ && list_->frame_ == frame_ && list_->items_.size() == item_ + 1u;
}

inline int MeshWriter::AddVertex(const Vertex& v)
{
    if (!Valid()) return -1;
    DrawList::Item& item = list_->items_.back();
    if (item.quad) list_->WriteQuadIndices(item);
    list_->vertices_.push_back(v);
    if (space_ == DrawSpace::World)
        list_->vertices_.back().position = list_->worldToScreen_.Apply(v.position);
    return static_cast<int>(item.vertexCount++);
}

inline int MeshWriter::AddVertex(Vector2 position, Color color, Vector2 uv)
{
    return AddVertex(Vertex::Make(position, color, uv));
}

inline void MeshWriter::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    if (!Valid()) return;
    DrawList::Item& item = list_->items_.back();
    const auto base = static_cast<int>(item.vertexCount);
    const bool world = space_ == DrawSpace::World;
    for (const Vertex* v : {&a, &b, &c, &d})
    {
        list_->vertices_.push_back(*v);
        if (world) list_->vertices_.back().position = list_->worldToScreen_.Apply(v->position);
    }
    item.vertexCount += 4;
    item.indexCount += 6;
    if (base == 0) item.quad = true;
    if (item.quad) return;
    for (const int i : {0, 1, 2, 0, 2, 3})
        list_->indices_.push_back(base + i);
}

inline void MeshWriter::AddTriangle(int a, int b, int c)
{
    if (!Valid()) return;
    DrawList::Item& item = list_->items_.back();
    if (item.quad) list_->WriteQuadIndices(item);
    const auto n = static_cast<unsigned>(item.vertexCount);
    // One unsigned compare per index also catches negatives.
    if (static_cast<unsigned>(a) >= n || static_cast<unsigned>(b) >= n || static_cast<unsigned>(c) >= n)
    {
        ++list_->rejected_;
        return;
    }
    list_->indices_.push_back(a);
    list_->indices_.push_back(b);
    list_->indices_.push_back(c);
    item.indexCount += 3;
}

} // namespace Veltmoor::Platform
