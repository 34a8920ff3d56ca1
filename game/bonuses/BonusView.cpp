/*
 * Takes a pickup through its life: Init gives it a bonus, and the first touch by the player asks
 * for the sound, sends the bonus event and reports the pickup as taken.
 */
#include "game/bonuses/BonusView.h"

#include "game/bonuses/BonusSettings.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/player/Player.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor
{

void BonusView::Init(const BonusSettings& bonusSettings)
{
    // Only the address is kept, so the settings entry must not move while the pickup lives.
    settings = &bonusSettings;
    if (spriteRenderer) spriteRenderer->material.mainTexture = settings->skin;
}

void BonusView::OnTriggerEnter(Platform::Collider& other)
{
    if (taken || !settings) return;
    const Platform::Transform* parent = other.GetTransform().Parent();
    if (!parent || !parent->GetGameObject().GetComponent<Player>()) return;
    // Set before the notifications, so a touch arriving during them cannot grant the bonus twice.
    taken = true;
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(settings->pickUpClip));
    settings->SendEvent();
    // Comes last because the owner may destroy the pickup in answer; no field should be used after
    // it.
    OnKilled.Invoke(*this);
}

} // namespace Veltmoor
