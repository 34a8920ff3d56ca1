#include "app/UiPress.h"

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor::App
{

bool PressUiElement(Platform::Engine& engine, std::string_view path, int finger, std::string& why)
{
    Platform::GameObject* object = engine.GetScene().FindByPath(path);
    auto* rect = object ? object->GetComponent<Platform::RectTransform>() : nullptr;
    if (!rect || !rect->RootCanvas())
    {
        why = !object ? "no active object at that path"
              : !rect ? "not a UI element"
                      : "not on an active canvas";
        return false;
    }
    // Down and up within one frame: the UI presses at the start and clicks at the end, as for a tap.
    const Platform::Vector2 centre = rect->LocalToScreen(rect->GetRect().Center());
    Platform::Input& input = engine.GetInput();
    input.PointerDown(finger, centre);
    input.PointerUp(finger, centre);
    return true;
}

} // namespace Veltmoor::App
