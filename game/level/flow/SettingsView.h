#pragma once
// The settings drop-down of the main screen: its button slides the switches out of it, stacked downward,
// with a little overshoot, and back in. It closes by itself when a level starts.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"
#include "platform/tween/Sequence.h"

#include <vector>

namespace Veltmoor
{

class Level;

namespace Platform
{
class Button;
class RectTransform;
} // namespace Platform

class SettingsView final : public Platform::Component
{
public:
    struct Parts
    {
        std::vector<Platform::RectTransform*> settingsButtons; // top to bottom
        Platform::Button* openCloseButton = nullptr;
        float defaultButtonsOffset = 16;
        float springValue = 24;
    };
    /// Editor references; binds the open/close button.
    void SetParts(Parts parts);
    /// Injection method; the level must outlive this component.
    void Construct(Level& level) { this->level = &level; }
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &SettingsView::Construct); }

    void Start() override;
    void OnDestroy() override;

    bool IsOpen() const { return isOpen; }
    void Open();
    void Close();

private:
    void ChangeSettingsPopupView();
    void Run(bool opening);

    Parts parts;
    Level* level = nullptr;
    std::vector<float> startY, openY;
    bool isOpen = false;
    Platform::Sequence settingsSequence;
    Platform::Connection clicked, started;
};

} // namespace Veltmoor
