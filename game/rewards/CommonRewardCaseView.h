#pragma once
// One reward case on screen, from delivery to closing: the tap on the case opens it (OnCaseOpened asks
// the owner for the prize), ShowReward shows the prize with its picture and "+count", and the close
// button clears it all away (OnRewardEnded: the owner destroys the case). RewardCaseView adds the
// advertisement's "more"; DailySubscriptionCaseView shows several prizes in turn.
#include "game/store/RewardCaseData.h"
#include "game/store/RewardCaseType.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/render/TextureId.h"
#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace Veltmoor
{

class RewardCaseTween;

namespace Platform
{
class AudioClip;
class Button;
class Selectable;
class UiImage;
class UiText;
} // namespace Platform

class CommonRewardCaseView : public Platform::Component
{
public:
    struct Parts
    {
        RewardCaseTween* rewardCaseTween = nullptr;
        Platform::Button* openCase = nullptr; ///< the case itself
        Platform::Button* close = nullptr;
        std::vector<Platform::Selectable*> downButtons; ///< the lower buttons, usable or not together
        Platform::GameObject* rewardPopup = nullptr;
        Platform::UiImage* rewardSkin = nullptr;
        Platform::UiText* rewardCount = nullptr;
        Platform::UiImage* rewardCase = nullptr;
        Platform::TextureId caseCloseSkin = Platform::NoTexture, caseOpenSkin = Platform::NoTexture;
        /// The picture of each prize kind, by its number.
        std::array<Platform::TextureId, RewardCaseTypeNames.size()> prizeSkins{};
        const Platform::AudioClip* openedCaseClip = nullptr;
        const Platform::AudioClip* buttonClickClip = nullptr;
    };

    /// Editor references and values.
    void SetParts(const Parts& parts) { this->parts = parts; }

    /// Wires the buttons and starts the delivery; the case takes a tap once it has landed.
    void Initialize();
    /// Shows `prize` in the open case and slides the buttons in.
    void ShowReward(const RewardCaseData& prize);
    /// The close button: the buttons slide away and the case clears; then OnRewardEnded.
    virtual void Close();

    /// Whether the case waits for its tap, and whether the lower buttons take presses.
    bool CanOpen() const;
    bool ButtonsUsable() const { return buttonsUsable; }

    Platform::Event<>& OnCaseOpened() { return onCaseOpened; }
    Platform::Event<>& OnRewardRepeated() { return onRewardRepeated; }
    Platform::Event<>& OnRewardEnded() { return onRewardEnded; }

    void OnDestroy() override;

protected:
    virtual void HandleOnShowingRewardEnded();
    void OpenCase();
    /// The prize goes, the case closes again and shakes open once more; `opened` runs at the flash.
    void Reopen(Platform::Event<>::Handler opened);
    void SetButtonsUsable(bool usable);
    void PlaySound(const Platform::AudioClip* clip) const;
    void HandleOnRewardRepeated();

    Parts parts;
    Platform::Connection tweenConnection;

private:
    void OnCaseShowedSuccess();
    void HandleOnCaseOpened();

    bool buttonsUsable = false;
    std::array<Platform::Connection, 2> buttonConnections;
    Platform::Event<> onCaseOpened, onRewardRepeated, onRewardEnded;
};

} // namespace Veltmoor
