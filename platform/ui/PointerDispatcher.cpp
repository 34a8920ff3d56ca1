#include "platform/ui/PointerDispatcher.h"

#include "platform/input/Finger.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/PointerHandler.h"

#include <algorithm>

namespace Veltmoor::Platform
{

namespace
{
template <typename T> bool Has(const GameObject& go)
{
    for (const auto& c : go.Components())
        if (dynamic_cast<T*>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

// Every enabled handler of type T on `go` gets the call; an index loop, since a handler may add components.
template <typename T, typename Call> void Send(GameObject* go, Call call)
{
    if (!go) return;
    const auto& components = go->Components();
    for (std::size_t i = 0; i < components.size(); ++i)
    {
        Component* c = components[i].get();
        if (auto* h = dynamic_cast<T*>(c); h && c->IsActiveAndEnabled()) call(*h);
    }
}
} // namespace

template <typename T> GameObject* PointerDispatcher::FindHandler(Graphic* from)
{
    if (!from) return nullptr;
    for (Transform* t = &from->GetTransform(); t; t = t->Parent())
        if (Has<T>(t->GetGameObject())) return &t->GetGameObject();
    return nullptr;
}

template GameObject* PointerDispatcher::FindHandler<PointerHandler>(Graphic*);
template GameObject* PointerDispatcher::FindHandler<DragHandler>(Graphic*);

PointerEvent PointerDispatcher::MakeEvent(const Pointer& p, Vector2 position, Graphic* hit) const
{
    PointerEvent e;
    e.fingerId = p.id;
    e.position = position;
    e.pressPosition = p.pressPosition;
    e.delta = position - p.lastPosition;
    e.hit = hit;
    return e;
}

void PointerDispatcher::Process(const std::vector<Finger>& fingers)
{
    for (Pointer& p : pointers_)
    {
        p.seen = false;
        p.lifted = false;
    }
    for (const Finger& f : fingers)
    {
        if (!Find(f.id))
        {
            // Only a finger in its first frame can press: one that began (or began and lifted) since the
            // last frame. One already down, or cancelled, when first seen went down on something else.
            pointers_.push_back({});
            Pointer& fresh = pointers_.back();
            fresh.id = f.id;
            fresh.lastPosition = f.startPosition;
            if (f.phase == FingerPhase::Began || f.phase == FingerPhase::Ended) Begin(fresh, f.startPosition);
        }
        Pointer& p = *Find(f.id); // entries are never removed while a walk runs
        p.seen = true;
        p.lifted = !f.IsDown();
        if (!p.live) continue; // cancelled earlier: ignored until the finger lifts
        if (f.position != p.lastPosition) Move(p, f.position);
        if (!f.IsDown()) End(p, f.position, f.phase == FingerPhase::Canceled);
    }
    for (Pointer& p : pointers_)
        if (!p.seen) End(p, p.lastPosition, true);
    std::erase_if(pointers_, [](const Pointer& p) { return !p.seen || p.lifted; });
}

void PointerDispatcher::CancelAll()
{
    // Entries stay until their fingers lift, so a finger still down is not taken for a new press later.
    for (std::size_t i = 0; i < pointers_.size(); ++i)
        End(pointers_[i], pointers_[i].lastPosition, true);
}

PointerDispatcher::Pointer* PointerDispatcher::Find(int id)
{
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void PointerDispatcher::Begin(Pointer& p, Vector2 position)
{
    Graphic* hit = raycast_(position);
    p.pressPosition = p.lastPosition = position;
    p.press = FindHandler<PointerHandler>(hit);
    p.drag = FindHandler<DragHandler>(hit);
    p.eligibleForClick = p.press.Get() != nullptr;
    p.dragging = false;
    p.live = true;
    const PointerEvent e = MakeEvent(p, position, hit);
    Send<PointerHandler>(p.press.Get(), [&](PointerHandler& h) { h.OnPointerDown(e); });
}

void PointerDispatcher::Move(Pointer& p, Vector2 position)
{
    if (!p.dragging && p.drag && Vector2::Distance(position, p.pressPosition) >= dragThreshold_)
    {
        if (p.press.Get() != p.drag.Get())
        {
            const PointerEvent up = MakeEvent(p, position, nullptr);
            GameObject* pressed = p.press.Get();
            p.press.Reset();
            Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerUp(up); });
        }
        p.eligibleForClick = false;
        p.dragging = true;
        const PointerEvent begin = MakeEvent(p, position, nullptr);
        Send<DragHandler>(p.drag.Get(), [&](DragHandler& h) { h.OnBeginDrag(begin); });
    }
    if (p.dragging)
    {
        const PointerEvent e = MakeEvent(p, position, nullptr);
        Send<DragHandler>(p.drag.Get(), [&](DragHandler& h) { h.OnDrag(e); });
    }
    p.lastPosition = position;
}

void PointerDispatcher::End(Pointer& p, Vector2 position, bool canceled)
{
    if (!p.live) return;
    p.live = false; // a handler that ends it again (CancelAll from inside a callback) finds nothing to do
    const Pointer copy = p;
    if (copy.dragging)
    {
        const PointerEvent e = MakeEvent(copy, position, nullptr);
        Send<DragHandler>(copy.drag.Get(), [&](DragHandler& h) { h.OnEndDrag(e); });
    }
    GameObject* pressed = copy.press.Get();
    if (!pressed) return;
    Graphic* hit = canceled ? nullptr : raycast_(position);
    const PointerEvent e = MakeEvent(copy, position, hit);
    Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
    if (!canceled && copy.eligibleForClick && FindHandler<PointerHandler>(hit) == pressed)
        Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerClick(e); });
}

bool PointerDispatcher::IsPressed(const GameObject& object) const
{
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const Pointer& p) { return p.live && p.press.Get() == &object; });
}

} // namespace Veltmoor::Platform
