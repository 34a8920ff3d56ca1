#pragma once
// The drawable and touchable elements of every canvas in the order they are drawn (back to front):
// canvases by sort order (world-space canvases before overlay ones, which lie on top), then hierarchy
// order, later siblings on top. Each entry carries what its canvas groups and masks add up to.
// Every object the walk meets is watched (GameObject::WatchStructure), so the scene's StructureVersion
// tells its owner when the list may no longer hold.
#include "platform/core/Rect.h"
#include "platform/scene/Handle.h"
#include "platform/ui/CanvasGroup.h"

#include <cstdint>
#include <vector>

namespace Veltmoor::Platform
{

class Canvas;
class Graphic;
class LayoutGroup;
class RectMask;
class Transform;

class UiElementList
{
public:
    struct Element
    {
        Graphic* graphic;
        int canvas; // index into Canvases()
        int clip;   // index into Clips(), -1 for none
        CanvasGroup::Effect effect;
    };
    struct Clip
    {
        RectMask* mask;
        int parent; // the enclosing clip, -1 for none
    };

    /// Walks `canvases` (already registered, in any order). Inactive, disabled and nested canvases are
    /// skipped; a nested canvas is drawn as part of the canvas above it.
    void Build(const std::vector<Handle<Canvas>>& canvases);

    const std::vector<Canvas*>& Canvases() const { return canvases_; }
    const std::vector<Element>& Elements() const { return elements_; }
    const std::vector<Clip>& Clips() const { return clips_; }
    /// The enabled layout groups, parents before children, so each lays out inside a settled parent.
    const std::vector<LayoutGroup*>& LayoutGroups() const { return layoutGroups_; }

    /// The top-most raycast target under a screen point that blocks raycasts, honouring masks; nullptr
    /// when there is none. A target whose last placement (Graphic::LastPlacement) was found at list
    /// version `placements` and still holds is ruled out by it, without a walk up its hierarchy, when
    /// the point lies outside its padded rectangle.
    Graphic* Raycast(Vector2 screen, std::uint64_t placements = 0) const;
    /// Whether a screen point lies inside every mask of `clip` and its parents.
    bool InsideClip(int clip, Vector2 screen) const;

private:
    void Visit(Transform& t, int canvas, int clip, CanvasGroup::Effect effect);

    std::vector<Canvas*> canvases_;
    std::vector<Element> elements_;
    std::vector<Clip> clips_;
    std::vector<LayoutGroup*> layoutGroups_;
};

} // namespace Veltmoor::Platform
