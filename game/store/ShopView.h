#pragma once
// One tab of the shop: its button (which rises while the tab is open), its content and its colours.
// Pressing the button asks the shop window to open the tab.
#include "platform/core/Color.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <array>

namespace Veltmoor
{

namespace Platform
{
class Button;
class GameObject;
class RectTransform;
} // namespace Platform

class ShopView final : public Platform::Component
{
public:
    struct Parts
    {
        Platform::Color lineColor = Platform::Color::White();
        Platform::Color backgroundColor = Platform::Color::White();
        Platform::GameObject* sectionWindow = nullptr;
        Platform::Button* openShop = nullptr;    // may be elsewhere, e.g. on the main screen
        Platform::Button* openSection = nullptr; // the tab's own button
        Platform::RectTransform* openSectionRect = nullptr;
        float offsetYTween = 20;    // how far the open tab's button rises
        float durationTween = 0.2f; // seconds, real time
    };
    /// Editor references; all must outlive this component.
    void SetParts(const Parts& parts);

    void Start() override;
    void Open() { onSelected.Invoke(*this); }
    void PlayUpAnimation();
    void PlayDownAnimation();

    Platform::GameObject* Window() const { return parts.sectionWindow; }
    Platform::Color LineColor() const { return parts.lineColor; }
    Platform::Color BackgroundColor() const { return parts.backgroundColor; }
    Platform::RectTransform* OpenSectionRect() const { return parts.openSectionRect; }
    Platform::Event<ShopView&>& OnSelected() { return onSelected; }

private:
    void Measure();
    void MoveTo(float y);

    Parts parts;
    bool measured = false;
    float minYPosition = 0, maxYPosition = 0;
    std::array<Platform::Connection, 2> presses;
    Platform::Event<ShopView&> onSelected;
};

} // namespace Veltmoor
