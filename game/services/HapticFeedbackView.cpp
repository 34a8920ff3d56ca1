/*
 * Ties the vibration switch to the haptic service: a change clicks, flips the service's setting if
 * it differs, and redraws the switch from the service.
 */
#include "game/services/HapticFeedbackView.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/services/HapticFeedback.h"
#include "platform/ui/Toggle.h"

namespace Veltmoor
{

void HapticFeedbackView::SetParts(Platform::Toggle& enableDisableHaptic)
{
    toggle = &enableDisableHaptic;
    changed = toggle->OnValueChanged().Connect<&HapticFeedbackView::Change>(this);
}

void HapticFeedbackView::Click(bool on) const
{
    if (const Platform::AudioClip* clip = on ? onSound : offSound)
        if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(clip));
}

void HapticFeedbackView::Change(bool on)
{
    Click(on);
    // The service flips rather than sets, so a call while both already agree would reverse the
    // player's choice.
    if (hapticFeedback && on != hapticFeedback->IsHapticOn()) hapticFeedback->ChangeHapticState();
    Refresh();
}

void HapticFeedbackView::Refresh()
{
    // Without notification, as a normal set would lead back into Change.
    if (hapticFeedback && toggle) toggle->SetIsOnWithoutNotify(hapticFeedback->IsHapticOn());
}

} // namespace Veltmoor
