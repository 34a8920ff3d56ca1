#pragma once
// What buttons and toggles share: an interactable switch that canvas groups can veto, a pressed state
// (held while any finger that went down on it stays down), and the pressed look: a tint of the target
// graphic and a quick shrink, animated on real time so it works while the game is paused.
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerHandler.h"

namespace Veltmoor::Platform
{

class Graphic;

struct SelectableLook
{
    Color normal = Color::White();
    Color pressed{0.86f, 0.86f, 0.86f, 1.0f};
    Color disabled{0.62f, 0.62f, 0.66f, 1.0f};
    /// When set, a disabled selectable's graphic shows `disabledColor` itself instead of a tinted colour
    /// (the palette's flat grey for disabled buttons).
    bool useDisabledColor = false;
    Color disabledColor = Color::Hex(0x5A6078);
    /// Scale while pressed, relative to the scale when the press began; 1 turns the shrink off (for
    /// objects whose scale a tween already animates on press).
    float pressedScale = 0.94f;
    /// Seconds of real time from one scale to the other.
    float scaleSeconds = 0.08f;
};

enum class SelectableState
{
    Normal,
    Pressed,
    Disabled
};

class Selectable : public Component, public PointerHandler
{
public:
    bool Interactable() const { return interactable_; }
    /// A non-interactable selectable still catches touches (it does not let them through) but does not react.
    void SetInteractable(bool interactable);
    /// Interactable, enabled and active, and no canvas group above says otherwise.
    bool IsInteractable() const;

    /// The graphic that gets the tint; the graphic on the same object when never set.
    void SetTargetGraphic(Graphic* graphic);
    Graphic* TargetGraphic();
    const SelectableLook& Look() const { return look_; }
    void SetLook(const SelectableLook& look);

    SelectableState State() const;
    bool IsPressed() const { return presses_ > 0; }

    /// Raised for every finger that goes down on it / lifts from it while it is interactable.
    Event<>& OnDown() { return onDown_; }
    Event<>& OnUp() { return onUp_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

protected:
    Selectable() = default;
    /// Applies the look for the current state at once.
    void ApplyLook();

private:
    void AnimateScale(float deltaSeconds);

    bool interactable_ = true;
    int presses_ = 0;
    Handle<Graphic> target_;
    SelectableLook look_;
    SelectableState shown_ = SelectableState::Normal;
    bool lookApplied_ = false;
    Vector2 restScale_{1, 1};
    Vector2 scaleTarget_{1, 1};
    bool scaling_ = false;
    Event<> onDown_, onUp_;
};

} // namespace Veltmoor::Platform
