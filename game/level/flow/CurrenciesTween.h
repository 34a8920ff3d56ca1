#pragma once
// Moves the three currency panels to their places for what the player is doing: all three on the main
// screen, their shop places while the shop is open, only gold while a level is played, and only lives
// (standing where crystals stand on the main screen) while the second chance is offered.
//
// In the shop, play and second-chance states the lives panel takes its target from the crystals panel's
// settings (its duration stays its own), so there it shares the crystals' places. The moves of play and of
// the second chance run on real time (the lives' move into play excepted), so they happen while the game
// is slowed or stands still under the offer. A new move starts from wherever the panel is.
//
// The level's gold counter lies over the gold panel during play; it is moved with it, by the same offset,
// so the two stay one.
#include "game/level/flow/CurrencyTweenSettings.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"
#include "platform/tween/Tween.h"

namespace Veltmoor
{

class Level;
class SecondChance;

namespace Platform
{
class RectTransform;
}

class CurrenciesTween final : public Platform::Component
{
public:
    enum class State
    {
        Main,
        Shop,
        Game,
        SecondChance,
    };

    struct Panel
    {
        Platform::RectTransform* panel = nullptr;
        CurrencyTweenSettings settings;
    };
    /// Editor references and values; the panels must outlive this component.
    struct Parts
    {
        Panel gold, crystals, life;
    };
    void SetParts(const Parts& parts) { this->parts = parts; }
    /// The level's gold counter, standing over the gold panel's main place: from now on it is moved with
    /// the gold panel, by the same offset. It must outlive this component.
    void SetGoldCounter(Platform::RectTransform& counter);

    /// Injection method; both must outlive this component.
    void Construct(Level& level, SecondChance& secondChance);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &CurrenciesTween::Construct); }
    /// The shop window's opening shows the shop state and its closing the main one. Both events must
    /// outlive this component; a second call replaces the first.
    void ConnectShop(Platform::Event<>& opened, Platform::Event<>& closed);

    void OnEnable() override;
    void OnDisable() override;

    void ShowMain();
    void ShowShop();
    void ShowGame();
    void ShowSecondChance();
    State Current() const { return state; }

private:
    enum Slot
    {
        Gold,
        Crystals,
        Life,
        Counter,
        Slots,
    };
    void Listen(bool listen);
    void Move(Slot slot, Platform::Vector2 to, float seconds, bool realTime);
    void MoveGold(Platform::Vector2 to, bool realTime);

    Parts parts;
    Platform::RectTransform* goldCounter = nullptr;
    Platform::Vector2 counterHome;
    Level* level = nullptr;
    SecondChance* secondChance = nullptr;
    Platform::Event<>* shopOpened = nullptr;
    Platform::Event<>* shopClosed = nullptr;
    State state = State::Main;
    Platform::Tween moves[Slots];
    Platform::Connection started, bossPreparing, ended, tryingChance, chanceGave, opened, closed;
};

} // namespace Veltmoor
