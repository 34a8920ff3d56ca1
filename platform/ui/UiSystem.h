#pragma once
// Runs the UI of a scene: lays out the canvases, sends each finger's presses, clicks and drags to the
// top-most element under it, answers the input layer's "is this point over UI", and turns every canvas
// into screen-space triangles after the world is drawn. Owned by the frame loop; components reach it
// through Scene::GetSystem<UiSystem>() and canvases register themselves while enabled.
//
// Frame order: feed input (presses ask IsPointerOverUi) → ProcessInput → scene updates → world drawing →
// Draw (lays out again, then builds the meshes) → end of frame.
#include "platform/core/Connection.h"
#include "platform/core/Vector2.h"
#include "platform/render/TextPainter.h"
#include "platform/render/Vertex.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/UiElementList.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiPainter.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Veltmoor::Platform
{

class Canvas;
class DrawList;
class FontLibrary;
class GameObject;
class RenderSystem;
class Scene;
class Graphic;
class Input;
class Transform;

class UiSystem
{
public:
    /// The triangles of one canvas, in screen pixels, and where they go in the draw order.
    struct CanvasMesh
    {
        const Canvas* canvas = nullptr;
        bool worldSpace = false;
        int sortOrder = 0;
        bool inWorld = false; // drawn among the world's renderers at worldLayer and worldOrder
        int worldLayer = 0, worldOrder = 0;
        UiMesh mesh;

    private:
        friend class UiSystem;
        // What the mesh was built from: the stamps of its graphics' paintings and where each was moved
        // to, in order (stamp 0 for a graphic that moves on its own, which rebuilds the canvas every frame).
        struct Placed
        {
            std::uint64_t stamp = 0;
            Vector2 shift;
            bool operator==(const Placed&) const = default;
        };
        std::vector<Placed> stamps, builtFrom;
        bool moving = false;
        bool rebuild = true;
        float pixelsPerUnit = 0.0f; // of the canvas itself, for the painter; 0 until a paint needs it
        bool built = false;
    };

    UiSystem();
    /// Unhooks from the input it was attached to.
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The game viewport in pixels; overlay canvases re-fit at once. Non-positive sizes are ignored.
    void SetScreenSize(Vector2 pixels);
    Vector2 ScreenSize() const { return screen_; }

    /// Makes `input` ask this system whether a press is over UI. `input` must outlive the attachment
    /// (DetachInput, or this system's destruction, ends it).
    void AttachInput(Input& input);
    void DetachInput();

    /// Whether a screen point (game-viewport pixels, y down) is over an element that catches touches.
    bool IsPointerOverUi(Vector2 screen);
    /// The top-most element that catches touches at a screen point, or nullptr. Walks the scene afresh
    /// each call, since handlers between raycasts may change anything.
    Graphic* Raycast(Vector2 screen);

    /// Sends this frame's finger events; call after input is fed and before the scene's updates.
    void ProcessInput(const Input& input);
    /// Ends every press and drag without clicks.
    void CancelPointers() { pointers_.CancelAll(); }
    PointerDispatcher& Pointers() { return pointers_; }
    bool IsPressed(const GameObject& object) const { return pointers_.IsPressed(object); }

    /// Runs every enabled layout group, parents before children.
    void UpdateLayout();
    /// Draws the canvases on every frame of `render` (after its world renderers) with its fonts, and
    /// follows its viewport size. `render` must outlive the attachment (DetachRenderer or destruction).
    void AttachRenderer(RenderSystem& render);
    void DetachRenderer();
    /// Builds the meshes and adds them to `list` in screen space: world-space canvases in layer 0,
    /// overlay canvases in layer 1, each at its sort order; a canvas with a world sorting in world space
    /// at its layer and order. AttachRenderer calls it every frame. The list reads the triangles from this
    /// system's meshes (DrawList::AddKept), so nothing may rebuild them before the list has drawn.
    void Draw(DrawList& list);
    /// The fonts texts use; nullptr (the default without a renderer) draws no text. Not owned.
    void SetFonts(FontLibrary* fonts);

    /// Lays out and rebuilds every canvas's mesh; Meshes() then holds them, back to front.
    void BuildMeshes();
    std::span<const CanvasMesh> Meshes() const { return {meshes_.data(), meshCount_}; }
    /// Width of the anti-aliasing fade at shape edges (the render backend's preference).
    void SetFeatherPixels(float pixels) { painter_.SetFeatherPixels(pixels); }

    /// Called by canvases while they are enabled. Held by handle, not owned; adding twice is ignored.
    void AddCanvas(Canvas& canvas);
    /// Removing the last canvas ends every press and drag without clicks.
    void RemoveCanvas(Canvas& canvas);
    std::size_t CanvasCount() const { return canvases_.size(); }

private:
    /// Rebuilds the element list when the scene's structure or the set of canvases changed since.
    void RefreshList();
    void ComputeClipRects();
    void OnRenderSubmit(RenderSystem& render);

    Vector2 screen_{1080.0f, 1920.0f};
    std::vector<Handle<Canvas>> canvases_;
    UiElementList list_;
    Scene* scene_ = nullptr; // of the canvases: their scene tells when the list is out of date
    std::uint64_t listVersion_ = 0;
    bool listStale_ = true;
    // Counts the list's rebuilds: an element found under an older list is sought again.
    std::uint64_t listBuilds_ = 0;
    PointerDispatcher pointers_;
    Input* input_ = nullptr;
    RenderSystem* render_ = nullptr;
    Connection renderSubmit_;
    FontLibrary* fonts_ = nullptr;
    TextPainter measurer_;
    // The graphics drawn this frame, between deciding which canvases change and rebuilding those.
    struct Entry
    {
        Graphic* graphic;
        std::size_t canvas;
        UiPainter::Space space;
        const Rect* clip;
        float alpha;
        Vector2 shift; // screen pixels the kept triangles move by
    };
    std::vector<Entry> entries_;
    std::uint64_t lastStamp_ = 0;
    UiMesh unused_;
    UiPainter painter_{unused_};
    std::vector<Rect> clipRects_;
    std::vector<CanvasMesh> meshes_;
    std::size_t meshCount_ = 0;
};

} // namespace Veltmoor::Platform
