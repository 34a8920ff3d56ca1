/*
 * Builds tweens that read and write one property of a UI component through a pair of small
 * lambdas. Each factory passes the getter, the setter, the end value and the duration to the
 * TweenManager, then hands the tween to Own, which ties it to the component. The lambdas hold a
 * plain pointer to the component, so that link is what keeps them from running after it is gone.
 */
#include "platform/ui/UiTweens.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace Veltmoor::Platform
{

namespace
{
// Linked to the component itself: the getter and setter below touch only it.
template <typename C> Tween Own(Tween t, C& component)
{
    // The link bounds the tween's life by the component's, and the target is the key for stopping
    // it. A factory that skipped this step would leave its lambdas with a dangling pointer once
    // the component was destroyed.
    t.SetLink(Handle<Object>(&component)).SetTarget(&component);
    return t;
}
} // namespace

Tween UiTweens::AnchorPos(TweenManager& tweens, RectTransform& rect, Vector2 to, float seconds)
{
    RectTransform* r = &rect;
    return Own(tweens.To<Vector2>([r] { return r->AnchoredPosition(); },
                                  [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, seconds),
               rect);
}

Tween UiTweens::AnchorPosX(TweenManager& tweens, RectTransform& rect, float to, float seconds)
{
    RectTransform* r = &rect;
    return Own(tweens.To<float>([r] { return r->AnchoredPosition().x; },
                                [r](float x) {
                                    // y is read afresh at each step instead of being captured at
                                    // the start, so an AnchorPosY tween can run on the same
                                    // rectangle without either undoing the other.
                                    r->SetAnchoredPosition({x, r->AnchoredPosition().y});
                                },
                                to, seconds),
               rect);
}

Tween UiTweens::AnchorPosY(TweenManager& tweens, RectTransform& rect, float to, float seconds)
{
    RectTransform* r = &rect;
    return Own(tweens.To<float>([r] { return r->AnchoredPosition().y; },
                                [r](float y) {
                                    // The mirror of AnchorPosX: the current x is written back
                                    // unchanged.
                                    r->SetAnchoredPosition({r->AnchoredPosition().x, y});
                                },
                                to, seconds),
               rect);
}

Tween UiTweens::SizeDelta(TweenManager& tweens, RectTransform& rect, Vector2 to, float seconds)
{
    RectTransform* r = &rect;
    return Own(tweens.To<Vector2>([r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, to,
                                  seconds),
               rect);
}

Tween UiTweens::Fade(TweenManager& tweens, CanvasGroup& group, float to, float seconds)
{
    CanvasGroup* g = &group;
    return Own(tweens.To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, seconds),
               group);
}

Tween UiTweens::Fade(TweenManager& tweens, Graphic& graphic, float to, float seconds)
{
    Graphic* g = &graphic;
    // The setter receives a whole colour although the end value is a single alpha, so this tween
    // and a ColorTo on the same graphic write the same field.
    return Own(tweens.Fade([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, to, seconds),
               graphic);
}

Tween UiTweens::ColorTo(TweenManager& tweens, Graphic& graphic, Color to, float seconds)
{
    Graphic* g = &graphic;
    // Moves the full colour, alpha included, so an end colour with another alpha also fades the
    // graphic.
    return Own(tweens.To<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, to, seconds),
               graphic);
}

Tween UiTweens::FillAmount(TweenManager& tweens, UiImage& image, float to, float seconds)
{
    UiImage* i = &image;
    return Own(
        tweens.To<float>([i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, to, seconds),
        image);
}

Tween UiTweens::FontSize(TweenManager& tweens, UiText& text, float to, float seconds)
{
    UiText* t = &text;
    // SetFontSize raises values below 1 to 1, so a tween towards 0 stops shrinking there. With
    // best fit on, the font size changes but the drawn size doesn't, since UiText then picks its
    // size from the best-fit range.
    return Own(
        tweens.To<float>([t] { return t->FontSize(); }, [t](float s) { t->SetFontSize(s); }, to, seconds),
        text);
}

} // namespace Veltmoor::Platform
