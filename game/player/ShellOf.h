#pragma once
// A shell with its kind's settings: straight flight along its direction, and the common contact rule
// (the first thing touched takes the firepower, the hit effect shows, the shell hides). Which bodies a
// shell can touch at all is the physics layers' business.
#include "game/enemies/IHit.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/EffectHitZombieEvent.h"
#include "game/player/Shell.h"
#include "platform/core/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Veltmoor
{

template <typename T> class ShellOf : public Shell
{
public:
    /// Prepares a pooled or new shell. `settings` must outlive its flight. The picture is swapped (and the
    /// box fitted to it) only when it differs from the settings' skin, so a reused shell costs nothing.
    virtual void Initialize(const T& settings, Platform::Vector3 direction, int firepower)
    {
        this->direction = direction;
        this->settings = &settings;
        this->firepower = firepower;
        if (spriteRenderer && spriteRenderer->material.mainTexture != settings.Skin())
        {
            spriteRenderer->material.mainTexture = settings.Skin();
            if (boxCollider) boxCollider->SetSize(spriteRenderer->size);
        }
        isHit = false;
    }

    /// One frame of straight flight.
    void Move()
    {
        if (!settings) return;
        Platform::Transform& transform = GetTransform();
        transform.SetPosition(transform.Position() +
                              direction * (settings->MoveSpeed() * GetTime().DeltaTime()));
    }

    const T* Settings() const { return settings; }
    Platform::Vector3 Direction() const { return direction; }

    void OnTriggerEnter(Platform::Collider& other) override
    {
        if (isHit) return;
        isHit = true;
        if (IHit* hit = other.GetGameObject().Root().template GetComponent<IHit>())
            hit->Hit(HitType::Normal, firepower);
        HitEffect();
        Disable();
    }

protected:
    virtual void HitEffect()
    {
        if (EventsBus* bus = EventsBus::Instance(); bus && settings)
            bus->Notify(EffectHitZombieEvent(&GetTransform(), &settings->HitEffect(), Platform::NoTexture));
    }

    const T* settings = nullptr;
    Platform::Vector3 direction;
};

} // namespace Veltmoor
