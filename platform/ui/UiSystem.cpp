#include "platform/ui/UiSystem.h"

#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenMap.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
Rect Bounds(const Vector2* points, std::size_t count)
{
    Vector2 lo = points[0], hi = points[0];
    for (std::size_t i = 1; i < count; ++i)
    {
        lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
        hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(Rect a, Rect b)
{
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(Rect a, Rect b)
{
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

} // namespace

UiSystem::UiSystem() : pointers_(PointerDispatcher::RaycastFn::Bind<&UiSystem::Raycast>(this))
{
    canvases_.reserve(16);
}

UiSystem::~UiSystem()
{
    DetachInput();
    DetachRenderer();
}

void UiSystem::AttachRenderer(RenderSystem& render)
{
    DetachRenderer();
    render_ = &render;
    renderSubmit_ = render.OnSubmit().Connect<&UiSystem::OnRenderSubmit>(this);
    SetFonts(&render.Fonts());
}

void UiSystem::DetachRenderer()
{
    if (!render_) return;
    renderSubmit_ = {};
    if (fonts_ == &render_->Fonts()) SetFonts(nullptr);
    render_ = nullptr;
}

void UiSystem::SetFonts(FontLibrary* fonts)
{
    fonts_ = fonts;
    painter_.SetText(fonts, fonts ? &measurer_ : nullptr);
}

void UiSystem::OnRenderSubmit(RenderSystem& render)
{
    const Vector2 viewport = render.View().viewportSize;
    if (viewport != screen_) SetScreenSize(viewport);
    Draw(render.Draws());
}

void UiSystem::Draw(DrawList& list)
{
    painter_.SetFeatherPixels(list.FeatherPixels());
    BuildMeshes();
    for (std::size_t m = 0; m < meshCount_; ++m)
    {
        CanvasMesh& cm = meshes_[m];
        // A canvas sorted among the world's renderers takes a world sort position; its triangles stay in
        // pixels either way.
        const DrawState base = cm.inWorld ? DrawState::World(cm.worldLayer, cm.worldOrder)
                                          : DrawState::Screen(cm.worldSpace ? 0 : 1, cm.sortOrder);
        const Vertex* vertices = cm.mesh.Vertices().data();
        const int* indices = cm.mesh.Indices().data();
        for (const UiBatch& b : cm.mesh.Batches())
            list.AddKept(base.WithTexture(b.texture),
                         std::span<const Vertex>(vertices + b.firstVertex, b.vertexCount),
                         std::span<const int>(indices + b.firstIndex, b.indexCount));
    }
}

void UiSystem::SetScreenSize(Vector2 pixels)
{
    if (pixels.x <= 0 || pixels.y <= 0) return;
    screen_ = pixels;
    for (const Handle<Canvas>& h : canvases_)
        if (Canvas* c = h.Get()) c->SetScreenSize(pixels);
}

void UiSystem::AttachInput(Input& input)
{
    DetachInput();
    input_ = &input;
    input.SetOverUiQuery(Input::OverUiQuery::Bind<&UiSystem::IsPointerOverUi>(this));
}

void UiSystem::DetachInput()
{
    if (!input_) return;
    input_->SetOverUiQuery({});
    input_ = nullptr;
}

bool UiSystem::IsPointerOverUi(Vector2 screen)
{
    return Raycast(screen) != nullptr;
}

Graphic* UiSystem::Raycast(Vector2 screen)
{
    // Handlers run between raycasts and may change anything: the list is checked for each one.
    RefreshList();
    return list_.Raycast(screen, listBuilds_);
}

void UiSystem::ProcessInput(const Input& input)
{
    UpdateLayout();
    pointers_.Process(input.Fingers());
}

void UiSystem::AddCanvas(Canvas& canvas)
{
    const Handle<Canvas> h(canvas);
    if (std::find(canvases_.begin(), canvases_.end(), h) == canvases_.end()) canvases_.push_back(h);
    scene_ = &canvas.GetGameObject().GetScene();
    listStale_ = true;
    canvas.SetScreenSize(screen_);
}

void UiSystem::RemoveCanvas(Canvas& canvas)
{
    const Handle<Canvas> h(canvas);
    std::erase_if(canvases_, [&](const Handle<Canvas>& c) { return c == h || !c; });
    listStale_ = true;
    // The last canvas leaving is how a scene's teardown shows here: presses held on its objects end now,
    // while that scene still answers for them, instead of outliving it.
    if (canvases_.empty()) pointers_.CancelAll();
}

void UiSystem::UpdateLayout()
{
    RefreshList();
    for (LayoutGroup* group : list_.LayoutGroups())
        group->Rebuild();
}

void UiSystem::RefreshList()
{
    // The walk watches every object it meets, canvases included, so any change that could alter its
    // result (a canvas destroyed among them too) moves the scene's version; while the version holds,
    // the list it built does too.
    if (!listStale_ && scene_ && scene_->StructureVersion() == listVersion_) return;
    std::erase_if(canvases_, [](const Handle<Canvas>& c) { return !c; });
    list_.Build(canvases_);
    ++listBuilds_;
    listStale_ = false;
    if (scene_) listVersion_ = scene_->StructureVersion();
}

void UiSystem::ComputeClipRects()
{
    const auto& clips = list_.Clips();
    clipRects_.resize(clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i)
    {
        RectMask* mask = clips[i].mask;
        RectTransform& rt = RectTransform::Of(mask->GetGameObject());
        const Rect r = rt.GetRect();
        const float p = mask->Padding();
        const Vector2 local[4] = {{r.x - p, r.y - p},
                                  {r.x - p, r.y + r.height + p},
                                  {r.x + r.width + p, r.y + r.height + p},
                                  {r.x + r.width + p, r.y - p}};
        Vector2 corners[4];
        rt.LocalToScreen(local, corners);
        Rect screen = Bounds(corners, 4);
        // Clips are listed parents first, so the parent's rectangle is ready.
        if (clips[i].parent >= 0)
            screen = Intersect(screen, clipRects_[static_cast<std::size_t>(clips[i].parent)]);
        clipRects_[i] = screen;
    }
}

void UiSystem::BuildMeshes()
{
    // Layout moves and resizes elements but never changes which are drawn, so the list it built holds.
    UpdateLayout();
    ComputeClipRects();
    const auto& canvases = list_.Canvases();
    if (meshes_.size() < canvases.size()) meshes_.resize(canvases.size());
    meshCount_ = canvases.size();
    for (std::size_t i = 0; i < meshCount_; ++i)
    {
        CanvasMesh& cm = meshes_[i];
        cm.canvas = canvases[i];
        cm.worldSpace = canvases[i]->Mode() == CanvasMode::WorldSpace;
        cm.sortOrder = canvases[i]->SortOrder();
        cm.inWorld = canvases[i]->DrawsInWorld();
        cm.worldLayer = canvases[i]->WorldLayer();
        cm.worldOrder = canvases[i]->WorldOrder();
        cm.pixelsPerUnit = 0.0f;
        cm.stamps.clear();
        cm.moving = false;
    }
    // Only painting needs the canvas's own scale, and most frames paint on few canvases or none.
    auto canvasPixelsPerUnit = [&](std::size_t i)
    {
        CanvasMesh& cm = meshes_[i];
        if (cm.pixelsPerUnit <= 0.0f)
            cm.pixelsPerUnit = ScreenMapOf(canvases[i]->GetRectTransform(), canvases[i]).PixelsPerUnit();
        return cm.pixelsPerUnit;
    };
    // First every graphic that changed repaints its own triangles; then only the canvases whose
    // graphics (or their order) changed are put together again.
    entries_.clear();
    for (const UiElementList::Element& e : list_.Elements())
    {
        Graphic* g = e.graphic;
        const bool draws = g->Draws() && e.effect.alpha > 0.0f;
        const auto canvas = static_cast<std::size_t>(e.canvas);
        CanvasMesh& cm = meshes_[canvas];
        // Touch areas and hidden targets are placed too, for the raycast's quick test (which does not
        // trust world-space placements, so those are not found for it).
        if (!draws && (cm.worldSpace || !g->RaycastTarget())) continue;
        RectTransform& rt = g->GetRectTransform();
        // An element whose transform version holds has moved neither itself nor through anything above
        // it (rectangle changes count there too), so the walk up the hierarchy that finds its rectangle
        // and screen map is skipped. A world-space canvas follows the camera: its elements are found anew.
        Graphic::Placement& at = g->LastPlacement();
        if (cm.worldSpace || at.listVersion != listBuilds_ ||
            at.transformVersion != rt.GetTransform().Version())
        {
            at.space = ScreenMapOf(rt, canvases[canvas]);
            at.rect = rt.GetRect();
            at.transformVersion = rt.GetTransform().Version();
            at.listVersion = listBuilds_;
        }
        if (!draws) continue;
        const UiPainter::Space& space = at.space;
        const Rect* clip = e.clip >= 0 ? &clipRects_[static_cast<std::size_t>(e.clip)] : nullptr;
        if (clip)
        {
            // Rows scrolled out of a list cost nothing. Shadows and fringes reach a little past the rect.
            const Rect r = at.rect;
            const float m = 32.0f;
            const Vector2 corners[4] = {space.Apply({r.x - m, r.y - m}),
                                        space.Apply({r.x - m, r.y + r.height + m}),
                                        space.Apply({r.x + r.width + m, r.y + r.height + m}),
                                        space.Apply({r.x + r.width + m, r.y - m})};
            if (!Overlaps(Bounds(corners, 4), *clip)) continue;
        }
        if (!g->KeepsMesh())
        {
            entries_.push_back({g, canvas, space, clip, e.effect.alpha, {}});
            cm.moving = true;
            cm.stamps.push_back({});
            continue;
        }
        // Kept triangles lie relative to the element's place on the screen, so an element that only moves
        // (a bar over a walking enemy) is shifted instead of painted again. Texts sit on whole pixels:
        // their place is rounded to one, so a moving text goes by whole pixels as one block (no glyph
        // jumps ahead of its neighbours) and is never laid out again only for moving.
        const Vector2 shift = g->SnapsToPixels()
                                  ? Vector2{std::round(space.origin.x), std::round(space.origin.y)}
                                  : space.origin;
        UiPainter::Space local = space;
        local.origin = {};
        const Rect localClip =
            clip ? Rect{clip->x - shift.x, clip->y - shift.y, clip->width, clip->height} : Rect{};
        entries_.push_back({g, canvas, space, clip, e.effect.alpha, shift});
        UiMeshCache& cache = g->MeshCache();
        const UiMeshCache::Key key{g->Revision(),
                                   at.rect,
                                   local,
                                   localClip,
                                   clip != nullptr,
                                   e.effect.alpha,
                                   painter_.FeatherPixels(),
                                   fonts_};
        if (!cache.Holds(key))
        {
            painter_.SetTarget(cache.Repaint(key, ++lastStamp_));
            painter_.SetCanvasPixelsPerUnit(canvasPixelsPerUnit(canvas));
            painter_.Begin(local, Color(1, 1, 1, e.effect.alpha), clip ? &localClip : nullptr);
            g->Paint(painter_);
        }
        cm.stamps.push_back({cache.Stamp(), shift});
    }
    for (std::size_t i = 0; i < meshCount_; ++i)
    {
        CanvasMesh& cm = meshes_[i];
        cm.rebuild = cm.moving || !cm.built || cm.stamps != cm.builtFrom;
        if (!cm.rebuild) continue;
        cm.mesh.Clear();
        cm.built = true;
        std::swap(cm.stamps, cm.builtFrom);
    }
    for (const Entry& e : entries_)
    {
        CanvasMesh& cm = meshes_[e.canvas];
        if (!cm.rebuild) continue;
        if (e.graphic->KeepsMesh())
        {
            cm.mesh.Append(e.graphic->MeshCache().Mesh(), e.shift);
            continue;
        }
        painter_.SetTarget(cm.mesh);
        painter_.SetCanvasPixelsPerUnit(canvasPixelsPerUnit(e.canvas));
        painter_.Begin(e.space, Color(1, 1, 1, e.alpha), e.clip);
        e.graphic->Paint(painter_);
    }
}

} // namespace Veltmoor::Platform
