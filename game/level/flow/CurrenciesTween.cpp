/*
 * Slides the currency panels between four layouts as the level, the second chance and the shop
 * raise their events. Listen rebuilds the subscriptions from whichever sources are known so far,
 * so Construct, ConnectShop and OnEnable may come in any order. Each layout method records its
 * state and sends the panels to their targets through Move, which replaces the tween running in
 * that slot.
 */
#include "game/level/flow/CurrenciesTween.h"

#include "game/level/Level.h"
#include "game/level/flow/SecondChance.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

void CurrenciesTween::SetGoldCounter(Platform::RectTransform& counter)
{
    goldCounter = &counter;
    // The counter's place at this call counts as its home, matching the gold panel at
    // mainPosition. Called in the middle of a slide, it would shift every later target.
    counterHome = counter.AnchoredPosition();
}

void CurrenciesTween::Construct(Level& gameLevel, SecondChance& chance)
{
    level = &gameLevel;
    secondChance = &chance;
    if (IsActiveAndEnabled()) Listen(true);
}

void CurrenciesTween::ConnectShop(Platform::Event<>& onOpened, Platform::Event<>& onClosed)
{
    shopOpened = &onOpened;
    shopClosed = &onClosed;
    if (IsActiveAndEnabled()) Listen(true);
}

void CurrenciesTween::OnEnable()
{
    Listen(true);
}

void CurrenciesTween::OnDisable()
{
    Listen(false);
}

void CurrenciesTween::Listen(bool listen)
{
    // Dropping everything first lets Listen(true) run repeatedly, as after Construct and again
    // after ConnectShop, while each event keeps one connection.
    started.Disconnect();
    bossPreparing.Disconnect();
    ended.Disconnect();
    tryingChance.Disconnect();
    chanceGave.Disconnect();
    opened.Disconnect();
    closed.Disconnect();
    if (!listen) return;
    if (level)
    {
        started = level->OnLevelStarted().Connect<&CurrenciesTween::ShowGame>(this);
        // A boss level gets here twice, at the announcement and when play begins; the second call
        // just heads for the same targets again.
        bossPreparing = level->OnBossPreparing().Connect<&CurrenciesTween::ShowGame>(this);
        ended = level->OnLevelEnded().Connect<&CurrenciesTween::ShowMain>(this);
    }
    if (secondChance)
    {
        tryingChance = secondChance->OnTryingGiveChance().Connect<&CurrenciesTween::ShowSecondChance>(this);
        chanceGave = secondChance->OnSecondChanceGave().Connect<&CurrenciesTween::ShowGame>(this);
    }
    if (shopOpened) opened = shopOpened->Connect<&CurrenciesTween::ShowShop>(this);
    if (shopClosed) closed = shopClosed->Connect<&CurrenciesTween::ShowMain>(this);
}

void CurrenciesTween::ShowMain()
{
    state = State::Main;
    MoveGold(parts.gold.settings.mainPosition, false);
    Move(Crystals, parts.crystals.settings.mainPosition, parts.crystals.settings.duration, false);
    Move(Life, parts.life.settings.mainPosition, parts.life.settings.duration, false);
}

void CurrenciesTween::ShowShop()
{
    state = State::Shop;
    MoveGold(parts.gold.settings.shopPosition, false);
    Move(Crystals, parts.crystals.settings.shopPosition, parts.crystals.settings.duration, false);
    Move(Life, parts.crystals.settings.shopPosition, parts.life.settings.duration, false);
}

void CurrenciesTween::ShowGame()
{
    state = State::Game;
    MoveGold(parts.gold.settings.mainPosition, true);
    Move(Crystals, parts.crystals.settings.hidePosition, parts.crystals.settings.duration, true);
    Move(Life, parts.crystals.settings.hidePosition, parts.life.settings.duration, false);
}

void CurrenciesTween::ShowSecondChance()
{
    state = State::SecondChance;
    MoveGold(parts.gold.settings.hidePosition, true);
    Move(Crystals, parts.crystals.settings.hidePosition, parts.crystals.settings.duration, true);
    // Life moves to the crystals' main position, which the crystals leave as they hide. All moves
    // of this layout ask for real time, so they do not depend on the game's time scale.
    Move(Life, parts.crystals.settings.mainPosition, parts.life.settings.duration, true);
}

void CurrenciesTween::MoveGold(Platform::Vector2 to, bool realTime)
{
    const CurrencyTweenSettings& gold = parts.gold.settings;
    Move(Gold, to, gold.duration, realTime);
    // The counter keeps its distance from the gold panel: with mainPosition (100, 0), target (100,
    // 80) and home (130, 0), it goes to (130, 80). A move to mainPosition brings it home.
    Move(Counter, counterHome + (to - gold.mainPosition), gold.duration, realTime);
}

void CurrenciesTween::Move(Slot slot, Platform::Vector2 to, float seconds, bool realTime)
{
    Platform::RectTransform* rect = slot == Gold       ? parts.gold.panel
                                    : slot == Crystals ? parts.crystals.panel
                                    : slot == Life     ? parts.life.panel
                                                       : goldCounter;
    // A panel that was never set is skipped, so a screen may show just some of the currencies.
    if (!rect) return;
    // Killed before the immediate placement below as well; an older tween would otherwise go on
    // moving the panel away from where it was put.
    moves[slot].Kill();
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // Without a tween manager, or with no duration, the panel jumps to its target, so the layout
    // is still reached.
    if (!tweens || seconds <= 0)
    {
        rect->SetAnchoredPosition(to);
        return;
    }
    moves[slot] = Platform::UiTweens::AnchorPos(*tweens, *rect, to, seconds)
                      .SetEase(Platform::Ease::OutCubic)
                      .SetUpdate(realTime);
}

} // namespace Veltmoor
