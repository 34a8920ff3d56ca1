/*
 * Decides whether a just-won level has a new small cannon to show and, if so, plays the panel as
 * one timed routine. ShowSmallCannonReward is the gate: it either starts Reward or reports the
 * window closed at once, so the waiting win sequence goes on either way. Reward reads the slots,
 * clips and delays from the parts given by SetParts, and its two events tell others when the
 * cannon lights and when the panel is gone.
 */
#include "game/bonuses/SmallCannonsRewardView.h"

#include "game/bonuses/SmallCannonRewardView.h"
#include "game/bonuses/SmallCannons.h"
#include "game/bonuses/SmallCannonsSettings.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/EffectStarsEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/level/Level.h"
#include "game/presentation/AnimationTween.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiParticles.h"

namespace Veltmoor
{

void SmallCannonsRewardView::SetParts(Parts editorParts)
{
    parts = std::move(editorParts);
}

void SmallCannonsRewardView::Construct(Level& gameLevel, SmallCannons& cannons, RandomSource& randomSource)
{
    level = &gameLevel;
    smallCannons = &cannons;
    random = &randomSource;
    lost = level->OnLevelLose().Connect<&SmallCannonsRewardView::ClearSmallCannonReward>(this);
}

void SmallCannonsRewardView::ShowSmallCannonReward()
{
    const SmallCannonsSettings* settings = smallCannons ? smallCannons->Settings() : nullptr;
    // CannonsCount is what the player owns, Cannons() what the scene holds. With 3 owned and 2
    // present the routine runs; with 3 and 3 there is nothing new. Passing this test also means at
    // least one cannon is owned, which Reward needs for its owned - 1 index.
    if (!settings || !level || level->CurrentLevel() < settings->minLevelForGet ||
        static_cast<int>(smallCannons->Cannons().size()) >= smallCannons->CannonsCount())
    {
        onRewardWindowClosed.Invoke();
        return;
    }
    StartRoutine(Reward());
}

Platform::Routine SmallCannonsRewardView::Reward()
{
    const int owned = smallCannons->CannonsCount();
    // Lights all owned cannons but the newest: with 3 owned, slots 0 and 1 now, slot 2 after the
    // slide.
    for (int i = 0; i + 1 < owned && i < static_cast<int>(parts.slots.size()); ++i)
        parts.slots[static_cast<std::size_t>(i)]->Enable();
    EventsBus* bus = EventsBus::Instance();
    if (bus && !parts.showClips.empty())
        bus->Notify(PlaySoundEvent(parts.showClips[static_cast<std::size_t>(
            random ? random->Range(0, static_cast<int>(parts.showClips.size())) : 0)]));
    if (parts.panel) parts.panel->Show(0);
    co_await Platform::WaitSeconds{parts.showSeconds};

    // When more cannons are owned than there are slots, no slot lights and onNewCannonShowed stays
    // silent, but the panel still hides and reports closing.
    if (owned - 1 < static_cast<int>(parts.slots.size()))
    {
        SmallCannonRewardView& slot = *parts.slots[static_cast<std::size_t>(owned - 1)];
        slot.Enable();
        onNewCannonShowed.Invoke();
        if (bus)
        {
            bus->Notify(PlaySoundEvent(parts.congratulationClip));
            Platform::UiParticles* stars = slot.ParticlesParent();
            bus->Notify(EffectStarsEvent(stars, stars ? &stars->GetGameObject().GetTransform() : nullptr,
                                         Platform::Color::White()));
        }
    }
    co_await Platform::WaitSeconds{parts.delayBeforeHide};
    if (parts.panel) parts.panel->Hide(0);
    co_await Platform::WaitSeconds{parts.hideSeconds};
    onRewardWindowClosed.Invoke();
}

void SmallCannonsRewardView::ClearSmallCannonReward()
{
    for (SmallCannonRewardView* slot : parts.slots)
        slot->Disable();
}

} // namespace Veltmoor
