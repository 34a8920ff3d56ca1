#pragma once
// The level's gold on screen: flies collected coins to the gold counter and writes the value each one
// brings, pulls the field's coins to the turret after a win and the boss shower's after their wait, and
// runs the lost-level gold offer that the lose screen opens.
//
// The offer pays at most once per lost level: its button goes dead on the first press and comes back only
// when the advertisement could not be shown, so neither a double tap nor a late answer pays twice.
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <cstdint>

namespace Veltmoor
{

class GameCameraData;
class Gold;
class GoldHolder;
class IAds;
class RandomSource;

namespace Platform
{
class Button;
class GameObject;
class RectTransform;
class Transform;
class UiText;
} // namespace Platform

class GoldHolderView final : public Platform::Component
{
public:
    /// Arrival distance of a moving coin, world units.
    static constexpr float MinDistance = 0.01f;
    /// Scale of the counter's pop when its number grows, and its seconds of real time.
    static constexpr float PopScale = 1.15f;
    static constexpr float PopSeconds = 0.18f;

    /// Editor references, given by the scene; each may be null when the scene has no such part.
    struct Parts
    {
        Platform::RectTransform* goldContainer = nullptr; // the counter, target of collected coins
        Platform::Transform* player = nullptr;            // the turret, target of pulled coins
        Platform::UiText* goldText = nullptr;             // the counter's number
        Platform::GameObject* offerPanel = nullptr;       // the lost-level offer, shown by ShowBonus
        Platform::Button* getBonus = nullptr;             // the offer's button
        Platform::UiText* bonusText = nullptr;            // the amount offered
        Platform::GameObject* noThanx = nullptr;          // decline-and-continue, shown with the offer
    };
    void SetParts(const Parts& parts) { this->parts = parts; }

    /// Injection method; all must outlive the view. The advertising service, when the scene has one, is
    /// found beside them; without it every offer press counts as a failed advertisement.
    void Construct(const GameCameraData& gameCameraData, GoldHolder& goldHolder, RandomSource& random);
    void OnInject(Platform::Injector& injector) override;

    /// The lose screen is shown: with no gold earned this level there is no offer (false; the lose
    /// screen shows its own continue prompt); otherwise the offer opens with its amount and a sound.
    bool ShowBonus();
    /// The offer's button: asks for an advertisement once; a reward pays the offer, a failure gives the
    /// button back. Ignored while closed, while an advertisement is pending, and after the payout.
    void GetBonusByAd();
    /// The offer paid: it closes and OnOfferEnded tells the lose screen to end.
    void HideBonus();
    /// The decline prompt: the offer closes unpaid and OnOfferEnded tells the lose screen to end.
    void Decline();
    void ShowGoldCount(std::int64_t value);

    bool OfferOpen() const { return offerOpen; }
    bool AdPending() const { return adPending; }
    Platform::Event<>& OnOfferEnded() { return onOfferEnded; }

    void Update() override;
    void OnDestroy() override;

private:
    void StartPickUnpicked() { movingUnpicked = true; }
    void BonusGot(std::int64_t value) { ShowGoldCount(value); }
    void LevelReseted();
    void LevelStarted() { counterStale = true; }
    void AdAnswered(bool rewarded);
    void SetButton(bool interactable);
    /// Moves `coin` one step toward `target` (z dropped); true once it is there.
    bool MoveCoin(Gold& coin, Platform::Vector3 target, float speed, float deltaTime) const;
    Platform::Vector3 CounterWorldPosition() const;

    Parts parts;
    const GameCameraData* gameCameraData = nullptr;
    GoldHolder* goldHolder = nullptr;
    RandomSource* random = nullptr;
    IAds* ads = nullptr;
    float fakeGoldTimer = 0.0f;
    float popTime = -1.0f;
    std::int64_t shownGold = -1;
    bool movingUnpicked = false;
    bool offerOpen = false;
    bool adPending = false;
    bool counterStale = true;
    Platform::Connection unpickedPicking, goldDemand, bonusGot, reseted, started;
    Platform::Event<> onOfferEnded;
};

} // namespace Veltmoor
