/*
 * Keeps two menu switches and the audio manager's settings in step. A switch the player moves
 * sends a click sound over the bus, flips the setting if it differs, and is then redrawn from the
 * manager. SetParts makes the connections that OnDestroy cuts.
 */
#include "game/services/AudioManagerView.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/services/AudioManager.h"
#include "platform/ui/Toggle.h"

namespace Veltmoor
{

void AudioManagerView::SetParts(AudioManager& audioManager, Platform::Toggle& musicButton,
                                Platform::Toggle& soundsButton)
{
    this->audioManager = &audioManager;
    this->musicButton = &musicButton;
    this->soundsButton = &soundsButton;
    changed = {musicButton.OnValueChanged().Connect<&AudioManagerView::ChangeMusic>(this),
               soundsButton.OnValueChanged().Connect<&AudioManagerView::ChangeSounds>(this)};
}

void AudioManagerView::OnDestroy()
{
    // The switches outlive this component, so a connection left in place would call into a
    // destroyed object.
    for (Platform::Connection& c : changed)
        c.Disconnect();
}

void AudioManagerView::Click(bool on) const
{
    if (const Platform::AudioClip* clip = on ? onSound : offSound)
        if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(clip));
}

void AudioManagerView::ChangeMusic(bool on)
{
    Click(on);
    // The manager can only flip its state, so it is asked only when switch and setting differ:
    // with both already on, a flip would turn the music off.
    if (audioManager && on != audioManager->IsMusicOn()) audioManager->ChangeMusicState();
    Refresh();
}

void AudioManagerView::ChangeSounds(bool on)
{
    if (audioManager && on != audioManager->IsSoundsOn()) audioManager->ChangeSoundsState();
    Click(on); // after the switch: turning the sounds on is heard, turning them off is not
    Refresh();
}

void AudioManagerView::Refresh()
{
    if (!audioManager) return;
    // Setting the switch without notifying keeps this from running ChangeMusic again.
    if (musicButton) musicButton->SetIsOnWithoutNotify(audioManager->IsMusicOn());
    if (soundsButton) soundsButton->SetIsOnWithoutNotify(audioManager->IsSoundsOn());
}

} // namespace Veltmoor
