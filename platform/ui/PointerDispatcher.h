#pragma once
// Turns the fingers of each frame into pointer events on UI elements. A finger that goes down on an
// element presses the nearest object above it with a pointer handler; lifting it over the same object
// clicks it. Moving past the drag threshold hands the finger to the nearest drag handler (a scroll view),
// which ends the press without a click. A finger that goes down on nothing is ignored until it lifts.
#include "platform/core/Delegate.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace Veltmoor::Platform
{

class GameObject;
class Graphic;
struct Finger;
struct PointerEvent;

class PointerDispatcher
{
public:
    using RaycastFn = Delegate<Graphic*(Vector2 screen)>;

    explicit PointerDispatcher(RaycastFn raycast) : raycast_(raycast) { pointers_.reserve(10); }

    /// Pixels a finger must travel from where it went down before a drag starts (at least 0).
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    float DragThreshold() const { return dragThreshold_; }

    /// Processes this frame's fingers. A finger that went down and up within one frame is pressed at its
    /// start position and released at its end. Fingers that vanished without ending are cancelled.
    void Process(const std::vector<Finger>& fingers);
    /// Ends every press and drag at once without clicks (focus lost, screen torn down).
    void CancelAll();

    /// Objects currently pressed by some finger.
    bool IsPressed(const GameObject& object) const;
    /// Fingers being followed (pressing, dragging, or down on nothing).
    std::size_t TrackedCount() const { return pointers_.size(); }

    /// The nearest object from `from` up whose enabled components include one of type T.
    template <typename T> static GameObject* FindHandler(Graphic* from);

private:
    struct Pointer
    {
        int id = 0;
        Handle<GameObject> press;
        Handle<GameObject> drag;
        bool dragging = false;
        bool eligibleForClick = false;
        bool live = false;   // pressing or dragging; false once ended, cancelled, or down on nothing
        bool seen = false;   // its finger was in this frame's list
        bool lifted = false; // its finger ended this frame
        Vector2 pressPosition;
        Vector2 lastPosition;
    };

    Pointer* Find(int id);
    void Begin(Pointer& p, Vector2 position);
    void Move(Pointer& p, Vector2 position);
    void End(Pointer& p, Vector2 position, bool canceled);
    PointerEvent MakeEvent(const Pointer& p, Vector2 position, Graphic* hit) const;

    RaycastFn raycast_;
    std::vector<Pointer> pointers_;
    float dragThreshold_ = 10.0f;
};

} // namespace Veltmoor::Platform
