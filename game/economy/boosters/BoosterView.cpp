/*
 * Switches a booster button between its plus and its count, and turns a press into a sound
 * followed by an event carrying the view.
 */
#include "game/economy/boosters/BoosterView.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

#include <string>

namespace Veltmoor
{

void BoosterView::SetParts(Parts p)
{
    parts = p;
    if (parts.button) clicked = parts.button->OnClick().Connect<&BoosterView::Click>(this);
}

void BoosterView::ShowBoosterCount(int count)
{
    if (parts.plusIcon) parts.plusIcon->SetActive(count <= 0);
    if (parts.countIcon) parts.countIcon->SetActive(count > 0);
    // At 0 or less the old text stays, hidden with its badge: going from 1 to 0 leaves "1" unseen.
    if (parts.bonusCount && count > 0) parts.bonusCount->SetText(std::to_string(count));
}

void BoosterView::Click()
{
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(parts.clickAudio));
    onClicked.Invoke(*this);
}

} // namespace Veltmoor
