#pragma once
// Setters for the properties UI animations usually key, safe to keep in a clip: each holds a handle and
// does nothing once its object is gone.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

#include <functional>

namespace Veltmoor::Platform
{

class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class Transform;
class UiImage;
class UiText;

class AnimationBindings
{
public:
    static std::function<void(Vector2)> AnchoredPosition(RectTransform& rect);
    static std::function<void(Vector2)> SizeDelta(RectTransform& rect);
    /// Local x-y scale (z kept).
    static std::function<void(Vector2)> Scale(Transform& transform);
    /// Local z rotation in degrees (x and y kept).
    static std::function<void(float)> Rotation(Transform& transform);
    static std::function<void(float)> Alpha(CanvasGroup& group);
    static std::function<void(Color)> Tint(Graphic& graphic);
    static std::function<void(Color)> ColorOf(Graphic& graphic);
    /// Only the alpha of the graphic's colour.
    static std::function<void(float)> GraphicAlpha(Graphic& graphic);
    static std::function<void(float)> FillAmount(UiImage& image);
    static std::function<void(float)> FontSize(UiText& text);
    /// Active while the value is above 0.5: key it with hold keys of 0 and 1.
    static std::function<void(float)> Active(GameObject& object);
};

} // namespace Veltmoor::Platform
