/*
 * Runs one showing of the panel as a chain of callbacks: ShowRoulette slides it in, Shown starts
 * the waiting routine, and the end of the slide out calls InvokeOnRouletteHid, which pays and lets
 * the win sequence continue. The multiplier is drawn once for each showing, before the payment,
 * even when there is no panel to slide.
 */
#include "game/level/flow/RouletteView.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/level/flow/WinGameView.h"
#include "game/presentation/HideBeyondScreen.h"
#include "game/services/Localization.h"
#include "game/store/Roulette.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiText.h"

#include <string>

namespace Veltmoor
{

namespace
{
constexpr std::string_view ValueMark = "{0}";
}

void RouletteView::SetParts(Parts editorParts)
{
    parts = std::move(editorParts);
    rouletteShowing.Disconnect();
    winGameView = {};
    if (!parts.winGameView) return;
    // The win view is kept as a handle because it may be gone by the time the panel leaves or this
    // view is destroyed.
    winGameView = parts.winGameView->HandleOf<WinGameView>();
    rouletteShowing = parts.winGameView->OnRouletteShowing().Connect<&RouletteView::ShowRoulette>(this);
    parts.winGameView->SetRouletteWaits(true);
}

void RouletteView::Construct(Roulette& gameRoulette, RandomSource& randomSource, Localization& texts)
{
    roulette = &gameRoulette;
    random = &randomSource;
    localization = &texts;
}

void RouletteView::Start()
{
    if (parts.group) parts.group->SetAlpha(0);
    if (!parts.hideBeyondScreen) return;
    parts.hideBeyondScreen->ChangeDirection(Direction::LEFT);
    parts.hideBeyondScreen->SetHideForce();
}

void RouletteView::ShowRoulette()
{
    // A request that arrives during a showing is dropped, so one run cannot draw or pay twice.
    if (showing) return;
    showing = true;
    if (!roulette || !parts.hideBeyondScreen)
    {
        // Nothing to show it on: the win goes on at once, and the roulette still pays.
        if (roulette) roulette->GetRouletteMultiplier();
        InvokeOnRouletteHid();
        return;
    }
    if (parts.group) parts.group->SetAlpha(1);
    HideBeyondScreen& slide = *parts.hideBeyondScreen;
    // The previous run left the panel hidden on the right, so it is put back beyond the left edge
    // before it slides in.
    slide.ChangeDirection(Direction::LEFT);
    slide.SetHideForce();
    slide.Show([this] { Shown(); }, parts.showHideDuration, 0);

    if (parts.goldOnLevel) parts.goldOnLevel->SetText(std::to_string(roulette->GoldOnLevel()));
    const int multiplier = roulette->GetRouletteMultiplier();
    if (parts.rouletteMultiplier)
    {
        std::string text =
            localization ? localization->GetLocalization(MultiplierTextId) : std::string(ValueMark);
        // Text such as "X{0}" with a multiplier of 3 becomes "X3". A translation without the mark
        // gets the number added at its end, so it is still shown.
        const std::size_t at = text.find(ValueMark);
        if (at == std::string::npos)
            text += std::to_string(multiplier);
        else
            text.replace(at, ValueMark.size(), std::to_string(multiplier));
        parts.rouletteMultiplier->SetText(text);
    }
    EventsBus* bus = EventsBus::Instance();
    if (bus && !parts.showClips.empty())
    {
        const int pick = random ? random->Range(0, static_cast<int>(parts.showClips.size())) : 0;
        bus->Notify(PlaySoundEvent(parts.showClips[static_cast<std::size_t>(pick)]));
    }
}

void RouletteView::Shown()
{
    StartRoutine(HideAfterDelay());
}

// With the default times the payment comes 0.45 + 1.2 + 0.45 = 2.1 seconds after ShowRoulette.
Platform::Routine RouletteView::HideAfterDelay()
{
    co_await Platform::WaitSeconds{parts.delayBeforeHide};
    HideBeyondScreen& slide = *parts.hideBeyondScreen;
    slide.ChangeDirection(Direction::RIGHT);
    slide.Hide(
        parts.showHideDuration, [this] { InvokeOnRouletteHid(); }, 0, false);
}

void RouletteView::InvokeOnRouletteHid()
{
    if (parts.group) parts.group->SetAlpha(0);
    // Cleared before the event and the win view are called, so either of them may start a new
    // showing.
    showing = false;
    if (roulette) roulette->AddCurrency();
    onRouletteHid.Invoke();
    if (WinGameView* win = winGameView.Get()) win->RouletteHid();
}

void RouletteView::OnDestroy()
{
    rouletteShowing.Disconnect();
    // Once this view is gone nothing would call RouletteHid, so the win sequence is told to stop
    // waiting for it.
    if (WinGameView* win = winGameView.Get()) win->SetRouletteWaits(false);
}

} // namespace Veltmoor
