#pragma once
// A falling pickup: when the turret touches it, its clip plays, its bonus's event goes out and it is done.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{

namespace Platform
{
class SpriteRenderer;
}

class BonusSettings;

class BonusView final : public Platform::Component
{
public:
    /// Set by the template.
    void SetParts(Platform::SpriteRenderer& sprite) { spriteRenderer = &sprite; }
    /// The bonus it grants and its picture; `settings` must outlive the pickup.
    void Init(const BonusSettings& settings);

    const BonusSettings* Settings() const { return settings; }

    /// Only a collision box whose immediate parent carries the Player (the turret) takes the pickup;
    /// anything else, and a second touch, leaves it.
    void OnTriggerEnter(Platform::Collider& other) override;

    /// Raised once, when the pickup was taken; its owner then destroys it.
    Platform::Event<BonusView&> OnKilled;

private:
    Platform::SpriteRenderer* spriteRenderer = nullptr;
    const BonusSettings* settings = nullptr;
    bool taken = false;
};

} // namespace Veltmoor
