/*
 * Builds setter functions that an animation can call with each new value. A function captures a
 * handle instead of a pointer or reference and resolves it on every call, so it may outlive its
 * object: once the handle yields null, the call does nothing. Values are passed to the object's
 * setter as they come, except where only part of a vector is animated or a number is turned into
 * an on/off state.
 */
#include "platform/ui/AnimationBindings.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Platform
{

std::function<void(Vector2)> AnimationBindings::AnchoredPosition(RectTransform& rect)
{
    return [h = Handle<RectTransform>(rect)](Vector2 v)
    {
        if (RectTransform* r = h.Get()) r->SetAnchoredPosition(v);
    };
}

std::function<void(Vector2)> AnimationBindings::SizeDelta(RectTransform& rect)
{
    return [h = Handle<RectTransform>(rect)](Vector2 v)
    {
        if (RectTransform* r = h.Get()) r->SetSizeDelta(v);
    };
}

// The current z is read back on every call, so an x/y animation leaves the z scale to whoever else
// sets it.
std::function<void(Vector2)> AnimationBindings::Scale(Transform& transform)
{
    return [h = transform.GetGameObject().GetHandle()](Vector2 v)
    {
        if (GameObject* go = h.Get())
        {
            const Vector3 s = go->GetTransform().LocalScale();
            go->GetTransform().SetLocalScale({v.x, v.y, s.z});
        }
    };
}

// Only z turns: with local angles (10, 20, 0), a value of 90 writes (10, 20, 90).
std::function<void(float)> AnimationBindings::Rotation(Transform& transform)
{
    return [h = transform.GetGameObject().GetHandle()](float degrees)
    {
        if (GameObject* go = h.Get())
        {
            const Vector3 e = go->GetTransform().LocalEulerAngles();
            go->GetTransform().SetLocalEulerAngles({e.x, e.y, degrees});
        }
    };
}

std::function<void(float)> AnimationBindings::Alpha(CanvasGroup& group)
{
    return [h = Handle<CanvasGroup>(group)](float a)
    {
        if (CanvasGroup* g = h.Get()) g->SetAlpha(a);
    };
}

std::function<void(Color)> AnimationBindings::Tint(Graphic& graphic)
{
    return [h = Handle<Graphic>(graphic)](Color c)
    {
        if (Graphic* g = h.Get()) g->SetTint(c);
    };
}

std::function<void(Color)> AnimationBindings::ColorOf(Graphic& graphic)
{
    return [h = Handle<Graphic>(graphic)](Color c)
    {
        if (Graphic* g = h.Get()) g->SetColor(c);
    };
}

std::function<void(float)> AnimationBindings::GraphicAlpha(Graphic& graphic)
{
    return [h = Handle<Graphic>(graphic)](float a)
    {
        if (Graphic* g = h.Get()) g->SetAlpha(a);
    };
}

std::function<void(float)> AnimationBindings::FillAmount(UiImage& image)
{
    return [h = Handle<UiImage>(image)](float f)
    {
        if (UiImage* i = h.Get()) i->SetFillAmount(f);
    };
}

std::function<void(float)> AnimationBindings::FontSize(UiText& text)
{
    return [h = Handle<UiText>(text)](float s)
    {
        if (UiText* t = h.Get()) t->SetFontSize(s);
    };
}

std::function<void(float)> AnimationBindings::Active(GameObject& object)
{
    return [h = object.GetHandle()](float v)
    {
        // The test is strict, so exactly 0.5 deactivates the object and 0.51 activates it.
        // SetActive is called for every value, not just when the threshold is crossed.
        if (GameObject* go = h.Get()) go->SetActive(v > 0.5f);
    };
}

} // namespace Veltmoor::Platform
