#pragma once
// Base of every shell: a sprite with a box trigger that flies until it touches something or its owner
// finds it off-screen. It never destroys itself: Disable parks its object and tells the owner through
// OnHid, and the owner puts it back into its pool.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{

namespace Platform
{
class BoxCollider;
class SpriteRenderer;
} // namespace Platform

class Shell : public Platform::Component
{
public:
    // Shells are pooled and each flight has one owner listening: its list is made once, not in play.
    Shell() { onHid.Reserve(1); }

    /// Editor references, given by the template: both on this object.
    void SetParts(Platform::BoxCollider& boxCollider, Platform::SpriteRenderer& spriteRenderer);

    Platform::BoxCollider* BoxCollider() const { return boxCollider; }
    Platform::SpriteRenderer* SpriteRenderer() const { return spriteRenderer; }
    int Firepower() const { return firepower; }
    /// Set by the first contact of a flight; later contacts are ignored until the next Initialize.
    bool IsHit() const { return isHit; }

    /// Deactivates the object, then raises OnHid.
    void Disable();
    Platform::Event<Shell&>& OnHid() { return onHid; }

protected:
    Platform::BoxCollider* boxCollider = nullptr;
    Platform::SpriteRenderer* spriteRenderer = nullptr;
    int firepower = 0;
    bool isHit = false;

private:
    Platform::Event<Shell&> onHid;
};

} // namespace Veltmoor
