#pragma once
// One booster button of the main screen: the kind's picture with its count, or a plus while none is
// owned. A press plays its sound and asks for the kind's shop.
#include "game/foundation/BonusType.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
class Button;
class GameObject;
class UiText;
} // namespace Platform

class BoosterView final : public Platform::Component
{
public:
    struct Parts
    {
        BonusType boosterType = BonusType::TripleShot;
        Platform::Button* button = nullptr;
        Platform::GameObject* plusIcon = nullptr;  // shown while none is owned
        Platform::GameObject* countIcon = nullptr; // the count's badge, shown while some are
        Platform::UiText* bonusCount = nullptr;
        const Platform::AudioClip* clickAudio = nullptr;
    };
    /// Editor references; binds the press. All must outlive the view.
    void SetParts(Parts parts);

    ::Veltmoor::BonusType BoosterType() const { return parts.boosterType; }
    void Initialize(int count) { ShowBoosterCount(count); }
    /// The plus at 0 or less, the decimal count otherwise.
    void ShowBoosterCount(int count);

    Platform::Event<BoosterView&>& OnClicked() { return onClicked; }

private:
    void Click();

    Parts parts;
    Platform::Connection clicked;
    Platform::Event<BoosterView&> onClicked;
};

} // namespace Veltmoor
