#pragma once
// Tweens of UI properties the transform tweens do not reach: anchored positions, sizes, alphas, colours,
// fills and font sizes. Each is linked to its object (it dies with it) and targets the component, so
// TweenManager::KillTarget(&component) stops it.
//     UiTweens::AnchorPosY(tweens, upSection, height, 0.3f).SetEase(Ease::OutBack);
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/tween/Tween.h"

namespace Veltmoor::Platform
{

class CanvasGroup;
class Graphic;
class RectTransform;
class TweenManager;
class UiImage;
class UiText;

class UiTweens
{
public:
    static Tween AnchorPos(TweenManager& tweens, RectTransform& rect, Vector2 to, float seconds);
    static Tween AnchorPosX(TweenManager& tweens, RectTransform& rect, float to, float seconds);
    static Tween AnchorPosY(TweenManager& tweens, RectTransform& rect, float to, float seconds);
    static Tween SizeDelta(TweenManager& tweens, RectTransform& rect, Vector2 to, float seconds);
    static Tween Fade(TweenManager& tweens, CanvasGroup& group, float to, float seconds);
    /// The alpha of the graphic's colour.
    static Tween Fade(TweenManager& tweens, Graphic& graphic, float to, float seconds);
    static Tween ColorTo(TweenManager& tweens, Graphic& graphic, Color to, float seconds);
    static Tween FillAmount(TweenManager& tweens, UiImage& image, float to, float seconds);
    static Tween FontSize(TweenManager& tweens, UiText& text, float to, float seconds);
};

} // namespace Veltmoor::Platform
