#pragma once
// A label on an object made after start-up (a pop-up, a spawned panel): it fills itself when asked
// through UnstableLocalizationEvent, which an UnstableTextEventSender on its object triggers when it
// first runs.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <string>

namespace Veltmoor
{

class Localization;
class UnstableLocalizationEvent;

namespace Platform
{
class UiText;
}

class UnstableTextLocalization final : public Platform::Component
{
public:
    /// The text id and the label it fills (which must live as long as this component).
    void SetId(std::string id, Platform::UiText& text)
    {
        this->id = std::move(id);
        this->text = &text;
    }
    /// Injection method; the localisation must outlive this component.
    void Construct(Localization& localization) { this->localization = &localization; }
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &UnstableTextLocalization::Construct);
    }

    void Awake() override;
    void ChangeText(const UnstableLocalizationEvent& event);

private:
    Localization* localization = nullptr;
    std::string id;
    Platform::UiText* text = nullptr;
    Platform::Connection changed;
};

} // namespace Veltmoor
