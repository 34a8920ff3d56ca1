#pragma once
// The language switch: a button opens a window with one LocalizationButton per language, the header
// names the language in use, and picking a language switches every label at once. When it first runs it
// announces the current language, which fills every label of the scene.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

class Localization;
class LocalizationButton;

namespace Platform
{
class Button;
class GameObject;
class UiText;
} // namespace Platform

class LocalizationView final : public Platform::Component
{
public:
    struct Parts
    {
        std::vector<LocalizationButton*> localizationButtons;
        Platform::GameObject* localizationWindow = nullptr;
        Platform::UiText* header = nullptr;
        Platform::Button* openLocalization = nullptr;
        Platform::Button* closeLocalization = nullptr;
    };

    /// Every part must live as long as this component; the window starts hidden.
    void SetParts(Parts parts);
    /// Injection method; the localisation must outlive this component.
    void Construct(Localization& localization) { this->localization = &localization; }
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &LocalizationView::Construct);
    }

    void Start() override;

    bool IsWindowOpen() const;

private:
    void Open();
    void Close();
    void Select(LocalizationButton& button);
    void ShowHeaderOfCurrent();

    Parts parts;
    Localization* localization = nullptr;
    std::vector<Platform::Connection> connections;
};

} // namespace Veltmoor
