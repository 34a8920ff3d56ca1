#pragma once
// One track's tab on the upgrade panel: the tab button that selects it, its icon or padlock, its flare,
// the raise of the selected tab, and the track's title and value text in the current language.
//
// A tab with a prerequisite (radioButton) stays locked until that track has been bought once; buying it
// from the panel opens the tab at once. The track itself comes from UpgradeViewOf<T>, which injects it.
#include "platform/core/Color.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <string>

namespace Veltmoor
{

class LocalizationEvent;
class Localization;
class Upgrade;
class UpgradesViewSettings;
enum class UpgradeType : int;

namespace Platform
{
class Button;
class GameObject;
class RectTransform;
class UiImage;
} // namespace Platform

class UpgradeView : public Platform::Component
{
public:
    /// What the screen builder wires, as an editor would. The pointers must live as long as the view
    /// (they are its own children, or a sibling tab for radioButton).
    struct Parts
    {
        UpgradeView* radioButton = nullptr;
        Platform::Button* selectButton = nullptr;
        Platform::UiImage* selectButtonSkin = nullptr;
        Platform::GameObject* flare = nullptr;
        Platform::GameObject* openedIcon = nullptr;
        Platform::GameObject* lockedIcon = nullptr;
    };
    void SetParts(Parts parts) { this->parts = std::move(parts); }
    const Parts& GetParts() const { return parts; }

    /// Called by UpgradeViewOf<T>::Construct; all must outlive the view. The fire-rate tab takes its
    /// suffix from the localised text settings.bulletsPerSecondPrefixId, the others the track's prefix.
    void Initialize(::Veltmoor::Upgrade& controller, Localization& localization,
                    const UpgradesViewSettings& settings);

    void Awake() override;
    /// Remembers the resting height; the panel calls it once when it first runs.
    void InitializePositions();
    void InitializeSelectButtonState();
    void Select() { onSelected.Invoke(*this); }
    void PlayUpAnimation() { Raise(offsetYTween); }
    void PlayDownAnimation() { Raise(-offsetYTween); }
    void UnlockButton();
    /// The track was bought from the panel.
    void Upgrade() { onUpgraded.Invoke(); }

    UpgradeType Type() const;
    int Level();
    int GetPrice();
    bool IsMax();
    /// The track's value with its suffix ("110%", "6/sec").
    std::string GetValue();
    const std::string& Header() const { return header; }
    Platform::Color StartSelectButtonColor() const { return startSelectButtonColor; }
    ::Veltmoor::Upgrade& Controller() { return *controller; }
    /// Whether the tab can be selected (not locked).
    bool IsAvailable() const;

    Platform::Event<>& OnUpgraded() { return onUpgraded; }
    Platform::Event<>& OnLocalizationChanged() { return onLocalizationChanged; }
    Platform::Event<UpgradeView&>& OnSelected() { return onSelected; }

private:
    void ChangeText(const LocalizationEvent& event);
    void Raise(float by);

    Parts parts;
    ::Veltmoor::Upgrade* controller = nullptr;
    Localization* localization = nullptr;
    float offsetYTween = 0;
    float durationTween = 0.25f;
    std::string prefixId;
    Platform::Color startSelectButtonColor = Platform::Color::White();
    float minYPosition = 0;
    float maxYPosition = 0;
    std::string header;
    std::string prefix;
    Platform::Connection selectClick, localizationChanged, unlock;
    Platform::Event<> onUpgraded, onLocalizationChanged;
    Platform::Event<UpgradeView&> onSelected;
};

} // namespace Veltmoor
