/*
 * Collects a frame's items after BeginFrame, then sorts and batches them in Draw. World geometry
 * added here is mapped to pixels on entry, and an item's indices count from its own first vertex.
 * Draw joins neighbours with matching state and sends each batch out through Flush. A batch points
 * straight at stored data while that lies side by side and moves to the batch buffers only when it
 * does not. Kept items point at the caller's arrays, which must stay alive and unmoved until Draw
 * has run.
 */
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
    EnsureQuadPattern(1u << 14);
}

// Extends the shared index pattern to at least this many quads; quad 1 reads 4, 5, 6, 4, 6, 7.
// Growing may move the pattern, so it must not happen while a batch points into it.
void DrawList::EnsureQuadPattern(std::size_t quads)
{
    for (std::size_t q = quadPattern_.size() / 6; q < quads; ++q)
    {
        const int base = static_cast<int>(q * 4);
        for (const int i : {0, 1, 2, 0, 2, 3})
            quadPattern_.push_back(base + i);
    }
}

// Gives a quad item indices of its own, copied from the pattern, in place of the shared ones.
void DrawList::WriteQuadIndices(Item& item)
{
    // The open item is the last, so its indices start where the list's end.
    item.quad = false;
    EnsureQuadPattern(item.indexCount / 6);
    indices_.insert(indices_.end(), quadPattern_.begin(), quadPattern_.begin() + item.indexCount);
}

void DrawList::BeginFrame(const CameraView& view, float featherPixels)
{
    view_ = view;
    const float ppu = view.PixelsPerUnit();
    const Vector2 origin = view.WorldToScreen({0.0f, 0.0f});
    // The negative y scale turns world up into screen down. Together with the origin's pixel this
    // is the view's own WorldToScreen as an affine map.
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
    // The item starts where both stores currently end, with nothing in it yet. The returned
    // reference lasts only until another item is pushed.
    items_.push_back({state, static_cast<std::uint32_t>(vertices_.size()), 0,
                      static_cast<std::uint32_t>(indices_.size()), 0});
    open_ = true;
    return items_.back();
}

MeshWriter DrawList::Begin(const DrawState& state)
{
    OpenItem(state);
    // The writer gets the item's index, not its address, because the item list may move as it
    // grows.
    return MeshWriter(this, static_cast<std::uint32_t>(items_.size() - 1), frame_, state.space,
                      PixelsPerUnit(state.space));
}

void DrawList::AddQuad(const DrawState& state, Rect rect, Color color, Rect uv)
{
    const float x0 = rect.x, x1 = rect.x + rect.width;
    // A world rectangle's y is its lower edge, a screen rectangle's its upper one: y 2 and height
    // 3 give top 5 and bottom 2 in the world, but top 2 and bottom 5 on screen.
    const float top = state.space == DrawSpace::World ? rect.y + rect.height : rect.y;
    const float bottom = state.space == DrawSpace::World ? rect.y : rect.y + rect.height;
    AddQuad(state, {Vector2{x0, top}, Vector2{x1, top}, Vector2{x1, bottom}, Vector2{x0, bottom}}, color, uv);
}

void DrawList::AddQuad(const DrawState& state, const std::array<Vector2, 4>& corners, Color color, Rect uv)
{
    // Every sprite comes through here, so the four corners are written straight in: one colour
    // conversion, no per-vertex checks, and no indices (see Item::quad).
    Item& item = OpenItem(state);
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const bool world = state.space == DrawSpace::World;
    const Vertex v = Vertex::Make({}, color, {});
    const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(v.At(world ? worldToScreen_.Apply(corners[i]) : corners[i], uvs[i]));
    item.vertexCount = 4;
    item.indexCount = 6;
    item.quad = true;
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

// Stores only pointers and counts, without copying or mapping the vertices, even when the state
// says world space.
void DrawList::AddKept(const DrawState& state, std::span<const Vertex> vertices, std::span<const int> indices)
{
    Item& item = OpenItem(state);
    item.vertexCount = static_cast<std::uint32_t>(vertices.size());
    // Drops a trailing partial triangle: 8 indices count as 6.
    item.indexCount = static_cast<std::uint32_t>(indices.size() - indices.size() % 3);
    item.keptVertices = vertices.data();
    item.keptIndices = indices.data();
    CloseOpen();
}

bool DrawList::RepeatLast(const DrawState& state, Color tint)
{
    if (items_.empty()) return false;
    // Copied by value, since opening the new item may move the list that holds the source.
    const Item source = items_.back();
    OpenItem(state);
    Item& item = items_.back();
    const std::uint8_t r = tint.R8(), g = tint.G8(), b = tint.B8();
    // Clamped so the scaled alpha below still fits a byte. Colour is replaced but alpha is
    // multiplied, so a faded edge stays faded: 128 at tint alpha 0.5 becomes 64.
    const float alpha = tint.a < 0 ? 0.0f : (tint.a > 1 ? 1.0f : tint.a);
    const Vertex* from = VerticesOf(source);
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
    if (!source.quad)
        for (std::uint32_t i = 0; i < source.indexCount; ++i)
            indices_.push_back(source.keptIndices ? source.keptIndices[i] : indices_[source.firstIndex + i]);
    // A repeated quad wrote no indices above and goes on using the pattern.
    item.quad = source.quad;
    item.vertexCount = source.vertexCount;
    item.indexCount = source.indexCount;
    CloseOpen();
    return true;
}

// Packs the drawing order into one number: screen space after world, then layer, then order, then
// submission. Layer and order are clamped to 16 bits and shifted to be non-negative, so layer -1
// becomes 32767 and sorts before layer 0 at 32768.
std::uint64_t DrawList::SortKey(const DrawState& state, std::uint32_t sequence)
{
    auto biased = [](int v) { return static_cast<std::uint64_t>(std::clamp(v, -32768, 32767) + 32768); };
    const std::uint64_t screen = state.space == DrawSpace::Screen ? 1u : 0u;
    return (screen << 63) | (biased(state.layer) << 47) | (biased(state.order) << 31) |
           (sequence & SequenceMask);
}

// Textures are passed separately because the one drawn may be the white fallback, not the one in
// the state. Clip rectangles matter only when both items are clipped.
bool DrawList::SameBatch(const DrawState& a, TextureId textureA, const DrawState& b, TextureId textureB)
{
    if (textureA != textureB || a.blend != b.blend || a.clipped != b.clipped) return false;
    return !a.clipped || a.clip == b.clip;
}

// Points the batch at the item's own data; nothing is copied until an item joins that does not fit
// on.
void DrawList::StartBatch(const Item& item, TextureId texture)
{
    batch_ = {};
    batch_.state = item.state;
    batch_.texture = texture;
    batch_.kept = item.keptVertices != nullptr;
    // An item's indices count from its own first vertex, as a batch's do.
    batch_.vertices = VerticesOf(item);
    batch_.vertexCount = item.vertexCount;
    batch_.indices = IndicesOf(item);
    batch_.indexCount = item.indexCount;
}

void DrawList::JoinBatch(const Item& item)
{
    const std::size_t base = batch_.vertexCount;
    const Vertex* vertices = VerticesOf(item);
    // Vertices that directly follow the batch's need no copy, only a larger count. At the first
    // gap everything so far moves to the batch buffer, and later items are appended there.
    if (!batch_.verticesCopied && vertices != batch_.vertices + base)
    {
        batchVertices_.assign(batch_.vertices, batch_.vertices + base);
        batch_.verticesCopied = true;
    }
    if (batch_.verticesCopied)
    {
        batchVertices_.insert(batchVertices_.end(), vertices, vertices + item.vertexCount);
        // Taken again after every insert, which may have moved the buffer.
        batch_.vertices = batchVertices_.data();
    }
    batch_.vertexCount += item.vertexCount;

    // Quads on quads need no index work: after three quads (12 vertices, 18 indices) the pattern
    // already continues with 12, 13, 14, 12, 14, 15.
    if (!batch_.indicesCopied && item.quad && batch_.indices == quadPattern_.data())
    {
        batch_.indexCount += item.indexCount;
        return;
    }
    if (!batch_.indicesCopied)
    {
        batchIndices_.assign(batch_.indices, batch_.indices + batch_.indexCount);
        batch_.indicesCopied = true;
    }
    // Copied, then rebased in place while still in cache: growing with resize would zero the memory
    // first. The count is read once because the stores could alias `item` for all the compiler knows,
    // and rereading it keeps the loop from vectorising.
    const std::size_t at = batchIndices_.size(), count = item.indexCount;
    const int* from = IndicesOf(item);
    batchIndices_.insert(batchIndices_.end(), from, from + count);
    int* to = batchIndices_.data() + at;
    // Moves the item's indices past the vertices already in the batch: index 2 joining after 10
    // vertices becomes 12.
    const int shift = static_cast<int>(base);
    for (std::size_t i = 0; i < count; ++i)
        to[i] += shift;
    batch_.indices = batchIndices_.data();
    batch_.indexCount += count;
}

void DrawList::Flush(RenderBackend& backend, const TextureStore& textures, RenderStats& stats)
{
    // Nothing is pending before the first item or in an empty frame.
    if (batch_.indexCount == 0) return;
    if (const Image* image = textures.Find(batch_.texture)) backend.EnsureTexture(batch_.texture, *image);
    RenderBatch batch;
    batch.texture = batch_.texture;
    batch.blend = batch_.state.blend;
    batch.clipped = batch_.state.clipped;
    batch.clip = batch_.state.clip;
    batch.vertices = {batch_.vertices, batch_.vertexCount};
    batch.indices = {batch_.indices, batch_.indexCount};
    // These spans may point into the batch buffers, which later batches overwrite, so the backend
    // must be done with them when the call returns.
    backend.DrawBatch(batch);
    ++stats.drawCalls;
    stats.vertices += batch.vertices.size();
    stats.triangles += batch.indices.size() / 3;
    batch_ = {};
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

    // Quads lying side by side share the pattern, so it must reach as far as the frame's vertices.
    EnsureQuadPattern(vertices_.size() / 4);
    batch_ = {};
    // Neighbours in the order mostly share a texture, so each run of one is looked up once.
    TextureId asked = NoTexture, drawn = textures.White();
    for (const std::uint64_t key : keys_)
    {
        const Item& item = items_[key & SequenceMask];
        // Empty items are skipped before the batch test, so they do not split a run of matching
        // neighbours.
        if (item.indexCount == 0) continue;
        if (item.state.texture != asked)
        {
            asked = item.state.texture;
            // A missing or unknown texture draws with the white one, so plain shapes and items
            // with a lost texture can share a batch.
            drawn = asked != NoTexture && textures.Find(asked) ? asked : textures.White();
        }
        const TextureId texture = drawn;
        const bool kept = item.keptVertices != nullptr;
        // Kept items neither join a batch nor let others join theirs; their arrays go to the
        // backend uncopied.
        if (batch_.indexCount > 0 && !kept && !batch_.kept &&
            SameBatch(batch_.state, batch_.texture, item.state, texture))
        {
            JoinBatch(item);
            continue;
        }
        // The pending batch must go out first, because starting the next one overwrites it.
        Flush(backend, textures, stats);
        StartBatch(item, texture);
    }
    Flush(backend, textures, stats);
    // Uploads are counted as a difference, so the figure covers this call alone.
    stats.textureUploads = backend.TextureUploads() - uploadsBefore;
    stats.rejected = rejected_;
    return stats;
}

} // namespace Veltmoor::Platform
