#pragma once
// A label that shows the text of its id in the current language: filled when it is injected and again
// on every LocalizationEvent.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <string>

namespace Veltmoor
{

class Localization;
class LocalizationEvent;

namespace Platform
{
class UiText;
}

class TextLocalization final : public Platform::Component
{
public:
    /// The text id and the label it fills (which must live as long as this component).
    void SetId(std::string id, Platform::UiText& text)
    {
        this->id = std::move(id);
        this->text = &text;
    }
    /// Injection method; the localisation must outlive this component.
    void Construct(Localization& localization);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &TextLocalization::Construct);
    }

    void ChangeText(const LocalizationEvent& event);

private:
    Localization* localization = nullptr;
    std::string id;
    Platform::UiText* text = nullptr;
    Platform::Connection changed;
};

} // namespace Veltmoor
