#pragma once
// One language of the language window: its code, the name shown for it, and the button that picks it.
#include "game/foundation/SystemLanguage.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <string>

namespace Veltmoor
{

namespace Platform
{
class Button;
}

class LocalizationButton final : public Platform::Component
{
public:
    /// The button must live as long as this component.
    void SetParts(::Veltmoor::SystemLanguage language, std::string header, Platform::Button& selectButton);

    ::Veltmoor::SystemLanguage SystemLanguage() const { return systemLanguage; }
    const std::string& Header() const { return header; }
    Platform::Event<LocalizationButton&>& OnSelected() { return onSelected; }

private:
    void Select() { onSelected.Invoke(*this); }

    ::Veltmoor::SystemLanguage systemLanguage = ::Veltmoor::SystemLanguage::English;
    std::string header;
    Platform::Button* selectButton = nullptr;
    Platform::Connection clicked;
    Platform::Event<LocalizationButton&> onSelected;
};

} // namespace Veltmoor
