#pragma once
// A panel that slides off the screen beyond one edge (plus an offset) and back to where it was first
// seen. The screen's corners are taken in the panel's own coordinates, so the distance is right for any
// screen size and canvas scale; the panel's canvas converts screen points through its own camera for a
// camera canvas.
#include "game/presentation/CanvasType.h"
#include "game/presentation/Direction.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Veltmoor
{

namespace Platform
{
class Camera;
class RectTransform;
} // namespace Platform

class HideBeyondScreen final : public Platform::Component
{
public:
    using Action = std::function<void()>;

    struct Settings
    {
        ::Veltmoor::Direction direction = ::Veltmoor::Direction::DEFAULT;
        ::Veltmoor::CanvasType canvasType = ::Veltmoor::CanvasType::OVERLAY;
        const Platform::Camera* camera = nullptr;
        float offset = 0;
        float showDuration = 0.35f;
        float hideDuration = 0.3f;
        /// Initialises itself when it first runs rather than on first use.
        bool isIndependent = false;
    };
    void SetSettings(const Settings& settings) { this->settings = settings; }

    void Start() override;

    /// Remembers the shown position and the screen corners; runs once.
    void Initialize();
    void ChangeDirection(::Veltmoor::Direction direction);
    /// Activates the panel and after `delay` slides it to its shown position in `duration`, then runs
    /// `action`.
    void Show(Action action, float duration, float delay);
    void ShowIndependent(Action action = {}) { Show(std::move(action), settings.showDuration, 0); }
    /// After `delay` slides the panel beyond its edge in `duration`; then deactivates it if
    /// `hideAfterHiding` and runs `action`. Nothing happens with DEFAULT.
    void Hide(float duration, Action action, float delay, bool hideAfterHiding);
    void HideIndependent(Action action = {}, float delay = 0, bool hideAfterHiding = false)
    {
        Hide(settings.hideDuration, std::move(action), delay, hideAfterHiding);
    }
    /// The same as Hide, at once.
    void SetHideForce(Action action = {}, bool hideAfterHiding = false);
    void AddOffsetToStartPoint(Platform::Vector3 offset);

    bool IsShow() const { return isShow; }
    Platform::RectTransform& Rect();
    ::Veltmoor::Direction Direction() const { return settings.direction; }
    Platform::Vector3 StartPoint() const { return startPoint; }

private:
    void ComputeCorners();
    Platform::Vector3 EndPosition();
    Platform::Vector3 HideTarget();
    void EndHiding(const Action& action, bool hideAfterHiding);

    Settings settings;
    Platform::Vector3 startPoint;
    Platform::Vector2 topRightCoord, bottomLeftCoord;
    bool isShow = true;
    bool isInit = false;
};

} // namespace Veltmoor
