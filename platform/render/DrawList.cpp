#include "platform/render/DrawList.h"

#include "platform/core/Log.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/TextureStore.h"

#include <algorithm>

namespace Veltmoor::Platform
{

DrawList::DrawList()
{
    items_.reserve(4096);
    vertices_.reserve(1u << 16);
    indices_.reserve(3u << 16);
    keys_.reserve(4096);
    batchVertices_.reserve(1u << 16);
    batchIndices_.reserve(3u << 16);
}

void DrawList::BeginFrame(const CameraView& view, float featherPixels)
{
    view_ = view;
    const float ppu = view.PixelsPerUnit();
    const Vector2 origin = view.WorldToScreen({0.0f, 0.0f});
    worldToScreen_ = Affine2::Scale({ppu, -ppu});
    worldToScreen_.t = origin;
    featherPixels_ = featherPixels > 0 ? featherPixels : 1.0f;
    ++frame_;
    open_ = false;
    items_.clear();
    vertices_.clear();
    indices_.clear();
    keys_.clear();
    rejected_ = 0;
}

void DrawList::CloseOpen()
{
    open_ = false;
}

DrawList::Item& DrawList::OpenItem(const DrawState& state)
{
    CloseOpen();
    items_.push_back({state, static_cast<std::uint32_t>(vertices_.size()), 0,
                      static_cast<std::uint32_t>(indices_.size()), 0});
    open_ = true;
    return items_.back();
}

MeshWriter DrawList::Begin(const DrawState& state)
{
    OpenItem(state);
    return MeshWriter(this, static_cast<std::uint32_t>(items_.size() - 1), frame_, state.space,
                      PixelsPerUnit(state.space));
}

void DrawList::AddQuad(const DrawState& state, Rect rect, Color color, Rect uv)
{
    const float x0 = rect.x, x1 = rect.x + rect.width;
    const float top = state.space == DrawSpace::World ? rect.y + rect.height : rect.y;
    const float bottom = state.space == DrawSpace::World ? rect.y : rect.y + rect.height;
    AddQuad(state, {Vector2{x0, top}, Vector2{x1, top}, Vector2{x1, bottom}, Vector2{x0, bottom}}, color, uv);
}

void DrawList::AddQuad(const DrawState& state, const std::array<Vector2, 4>& corners, Color color, Rect uv)
{
    // Every sprite comes through here, so the four corners are written straight in: one colour
    // conversion, no per-vertex checks.
    Item& item = OpenItem(state);
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const bool world = state.space == DrawSpace::World;
    Vertex v = Vertex::Make({}, color, {});
    const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i)
    {
        v.position = world ? worldToScreen_.Apply(corners[i]) : corners[i];
        v.uv = uvs[i];
        vertices_.push_back(v);
    }
    for (const int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(i);
    item.vertexCount = 4;
    item.indexCount = 6;
}

void DrawList::AddTriangles(const DrawState& state, std::span<const Vertex> vertices,
                            std::span<const int> indices)
{
    MeshWriter w = Begin(state);
    w.Reserve(vertices.size(), indices.size());
    Item& item = items_.back();
    if (state.space == DrawSpace::World)
        for (const Vertex& v : vertices)
        {
            Vertex copy = v;
            copy.position = worldToScreen_.Apply(v.position);
            vertices_.push_back(copy);
        }
    else
        vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    item.vertexCount = static_cast<std::uint32_t>(vertices.size());
    w.AddTriangles(indices);
}

void DrawList::AddKept(const DrawState& state, std::span<const Vertex> vertices, std::span<const int> indices)
{
    Item& item = OpenItem(state);
    item.vertexCount = static_cast<std::uint32_t>(vertices.size());
    item.indexCount = static_cast<std::uint32_t>(indices.size() - indices.size() % 3);
    item.keptVertices = vertices.data();
    item.keptIndices = indices.data();
    CloseOpen();
}

bool DrawList::RepeatLast(const DrawState& state, Color tint)
{
    if (items_.empty()) return false;
    const Item source = items_.back();
    OpenItem(state);
    Item& item = items_.back();
    const std::uint8_t r = tint.R8(), g = tint.G8(), b = tint.B8();
    const float alpha = tint.a < 0 ? 0.0f : (tint.a > 1 ? 1.0f : tint.a);
    const Vertex* from = source.VerticesIn(vertices_);
    for (std::uint32_t i = 0; i < source.vertexCount; ++i)
    {
        Vertex v = from[i];
        v.r = r;
        v.g = g;
        v.b = b;
        v.a = static_cast<std::uint8_t>(v.a * alpha + 0.5f);
        vertices_.push_back(v);
    }
    // Read by index each time: pushing may move the list's own indices.
    for (std::uint32_t i = 0; i < source.indexCount; ++i)
        indices_.push_back(source.keptIndices ? source.keptIndices[i] : indices_[source.firstIndex + i]);
    item.vertexCount = source.vertexCount;
    item.indexCount = source.indexCount;
    CloseOpen();
    return true;
}

std::uint64_t DrawList::SortKey(const DrawState& state, std::uint32_t sequence)
{
    auto biased = [](int v) { return static_cast<std::uint64_t>(std::clamp(v, -32768, 32767) + 32768); };
    const std::uint64_t screen = state.space == DrawSpace::Screen ? 1u : 0u;
    return (screen << 63) | (biased(state.layer) << 47) | (biased(state.order) << 31) |
           (sequence & SequenceMask);
}

bool DrawList::SameBatch(const DrawState& a, TextureId textureA, const DrawState& b, TextureId textureB)
{
    if (textureA != textureB || a.blend != b.blend || a.clipped != b.clipped) return false;
    return !a.clipped || a.clip == b.clip;
}

void DrawList::Flush(RenderBackend& backend, const TextureStore& textures, RenderStats& stats)
{
    if (!loneItem_ && batchIndices_.empty()) return;
    if (const Image* image = textures.Find(batchTexture_)) backend.EnsureTexture(batchTexture_, *image);
    RenderBatch batch;
    batch.texture = batchTexture_;
    batch.blend = batchState_.blend;
    batch.clipped = batchState_.clipped;
    batch.clip = batchState_.clip;
    if (loneItem_)
    {
        // An item's indices count from its own first vertex, as a batch's do: no copy needed.
        batch.vertices = {loneItem_->VerticesIn(vertices_), loneItem_->vertexCount};
        batch.indices = {loneItem_->IndicesIn(indices_), loneItem_->indexCount};
    }
    else
    {
        batch.vertices = batchVertices_;
        batch.indices = batchIndices_;
    }
    backend.DrawBatch(batch);
    ++stats.drawCalls;
    stats.vertices += batch.vertices.size();
    stats.triangles += batch.indices.size() / 3;
    batchVertices_.clear();
    batchIndices_.clear();
    loneItem_ = nullptr;
}

void DrawList::CopyLoneItem()
{
    if (!loneItem_) return;
    const Item& item = *loneItem_;
    loneItem_ = nullptr;
    AppendToBatch(item);
}

void DrawList::AppendToBatch(const Item& item)
{
    const int base = static_cast<int>(batchVertices_.size());
    const Vertex* vertices = item.VerticesIn(vertices_);
    batchVertices_.insert(batchVertices_.end(), vertices, vertices + item.vertexCount);
    // Copied, then rebased in place while still in cache: growing with resize would zero the memory
    // first. The count is read once because the stores could alias `item` for all the compiler knows,
    // and rereading it keeps the loop from vectorising.
    const std::size_t at = batchIndices_.size(), count = item.indexCount;
    const int* from = item.IndicesIn(indices_);
    batchIndices_.insert(batchIndices_.end(), from, from + count);
    int* to = batchIndices_.data() + at;
    for (std::size_t i = 0; i < count; ++i)
        to[i] += base;
}

RenderStats DrawList::Draw(RenderBackend& backend, const TextureStore& textures)
{
    CloseOpen();
    RenderStats stats;
    stats.items = items_.size();
    const std::size_t uploadsBefore = backend.TextureUploads();

    keys_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i)
        keys_.push_back(SortKey(items_[i].state, static_cast<std::uint32_t>(i)));
    std::sort(keys_.begin(), keys_.end());

    batchVertices_.clear();
    batchIndices_.clear();
    loneItem_ = nullptr;
    bool batchKept = false;
    for (const std::uint64_t key : keys_)
    {
        const Item& item = items_[key & SequenceMask];
        if (item.indexCount == 0) continue;
        TextureId texture = item.state.texture == NoTexture ? textures.White() : item.state.texture;
        if (!textures.Find(texture)) texture = textures.White();
        const bool kept = item.keptVertices != nullptr;
        const bool open = loneItem_ || !batchIndices_.empty();
        if (open && (kept || batchKept || !SameBatch(batchState_, batchTexture_, item.state, texture)))
            Flush(backend, textures, stats);
        if (!loneItem_ && batchIndices_.empty())
        {
            batchState_ = item.state;
            batchTexture_ = texture;
            batchKept = kept;
            loneItem_ = &item;
            continue;
        }
        CopyLoneItem();
        AppendToBatch(item);
    }
    Flush(backend, textures, stats);
    stats.textureUploads = backend.TextureUploads() - uploadsBefore;
    stats.rejected = rejected_;
    return stats;
}

} // namespace Veltmoor::Platform
