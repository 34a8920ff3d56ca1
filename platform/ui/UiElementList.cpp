#include "platform/ui/UiElementList.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
// Whether the placement found at `placements` surely has `screen` outside the graphic's padded
// rectangle. A placement in a world-space canvas is not trusted: the camera may have moved since.
bool SurelyMisses(Graphic& g, bool worldSpace, Vector2 screen, std::uint64_t placements)
{
    const Graphic::Placement& at = g.LastPlacement();
    if (worldSpace || placements == 0 || at.listVersion != placements ||
        at.transformVersion != g.GetRectTransform().GetTransform().Version())
        return false;
    const UiPainter::Space& s = at.space;
    const float det = s.axisX.x * s.axisY.y - s.axisY.x * s.axisX.y;
    if (!(std::abs(det) > 1e-12f)) return false;
    const Vector2 d = screen - s.origin;
    const Vector2 local{(d.x * s.axisY.y - d.y * s.axisY.x) / det, (s.axisX.x * d.y - s.axisX.y * d.x) / det};
    // Points near the edge are left to the exact test.
    const Rect r = at.rect;
    const float m = g.RaycastPadding() + 0.01f * (std::abs(r.width) + std::abs(r.height)) + 1e-3f;
    return local.x < r.x - m || local.x > r.x + r.width + m || local.y < r.y - m ||
           local.y > r.y + r.height + m;
}

bool IsNested(const Canvas& canvas)
{
    for (const Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent())
        if (const auto* above = t->GetGameObject().GetComponent<Canvas>();
            above && above->IsActiveAndEnabled())
            return true;
    return false;
}

// World-space canvases first: overlay canvases cover them, as they cover the world.
int Rank(const Canvas& c)
{
    return c.Mode() == CanvasMode::WorldSpace ? 0 : 1;
}

bool Before(const Canvas& a, const Canvas& b)
{
    if (Rank(a) != Rank(b)) return Rank(a) < Rank(b);
    return a.SortOrder() < b.SortOrder();
}
} // namespace

void UiElementList::Build(const std::vector<Handle<Canvas>>& canvases)
{
    canvases_.clear();
    elements_.clear();
    clips_.clear();
    layoutGroups_.clear();
    for (const Handle<Canvas>& h : canvases)
        if (Canvas* c = h.Get(); c && c->IsActiveAndEnabled() && !IsNested(*c)) canvases_.push_back(c);
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer, so a frame allocates nothing.
    for (std::size_t i = 1; i < canvases_.size(); ++i)
        for (std::size_t j = i; j > 0 && Before(*canvases_[j], *canvases_[j - 1]); --j)
            std::swap(canvases_[j], canvases_[j - 1]);
    for (std::size_t i = 0; i < canvases_.size(); ++i)
        Visit(canvases_[i]->GetTransform(), static_cast<int>(i), -1, {});
}

void UiElementList::Visit(Transform& t, int canvas, int clip, CanvasGroup::Effect effect)
{
    GameObject& go = t.GetGameObject();
    // Watched before the early return: an inactive child coming to life is a change of the list too.
    go.WatchStructure();
    if (!go.ActiveInHierarchy() || go.IsDestroying()) return;
    // Groups and masks on an object apply to its own graphics as well as to its children.
    // One cast per component; the object's graphics take what its groups and masks add up to once the
    // whole object has been read.
    const std::size_t firstElement = elements_.size();
    for (const auto& c : go.Components())
    {
        auto* part = dynamic_cast<UiPart*>(c.get());
        if (!part) continue;
        switch (part->UiKind())
        {
        case UiPart::Kind::CanvasGroup:
            static_cast<const CanvasGroup*>(part)->Apply(effect);
            break;
        case UiPart::Kind::RectMask:
            if (part->Enabled())
            {
                clips_.push_back({static_cast<RectMask*>(part), clip});
                clip = static_cast<int>(clips_.size()) - 1;
            }
            break;
        case UiPart::Kind::Graphic:
            if (part->Enabled() && part->Exists())
                elements_.push_back({static_cast<Graphic*>(part), canvas, -1, {}});
            break;
        case UiPart::Kind::LayoutGroup:
            if (part->Enabled()) layoutGroups_.push_back(static_cast<LayoutGroup*>(part));
            break;
        }
    }
    for (std::size_t i = firstElement; i < elements_.size(); ++i)
    {
        elements_[i].clip = clip;
        elements_[i].effect = effect;
    }
    for (Transform* child : t.Children())
        Visit(*child, canvas, clip, effect);
}

bool UiElementList::InsideClip(int clip, Vector2 screen) const
{
    for (int i = clip; i >= 0; i = clips_[static_cast<std::size_t>(i)].parent)
    {
        RectMask* mask = clips_[static_cast<std::size_t>(i)].mask;
        if (!RectTransform::Of(mask->GetGameObject()).ContainsScreenPoint(screen, mask->Padding()))
            return false;
    }
    return true;
}

Graphic* UiElementList::Raycast(Vector2 screen, std::uint64_t placements) const
{
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
    {
        Graphic* g = it->graphic;
        if (!g->RaycastTarget() || !it->effect.blocksRaycasts) continue;
        const bool worldSpace =
            canvases_[static_cast<std::size_t>(it->canvas)]->Mode() == CanvasMode::WorldSpace;
        if (SurelyMisses(*g, worldSpace, screen, placements)) continue;
        Vector2 local;
        if (!g->GetRectTransform().ScreenToLocal(screen, local) || !g->HitsLocal(local)) continue;
        if (!InsideClip(it->clip, screen)) continue;
        return g;
    }
    return nullptr;
}

} // namespace Veltmoor::Platform
