/*
 * Runs one coin from its setup to its pickup. Initialize gives it a face and puts it under
 * physics; the first accepted trigger contact calls ChangeControl(false), which stops the body and
 * raises OnPicked. Worth and type are read from the GoldData on demand, so SetParts and Initialize
 * come before normal use.
 */
#include "game/economy/Gold.h"

#include "game/economy/GoldData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor
{

void Gold::SetParts(Platform::Rigidbody& rigidbody, std::vector<Platform::Collider*> parts,
                    Platform::SpriteRenderer& spriteRenderer)
{
    body = &rigidbody;
    colliders = std::move(parts);
    sprite = &spriteRenderer;
}

void Gold::Initialize(const GoldData& goldData, bool available)
{
    data = &goldData;
    isAvailable = available;
    if (sprite) sprite->material.mainTexture = goldData.Skin();
    ChangeControl(true);
}

void Gold::ChangeControl(bool isActive)
{
    underPhysics = isActive;
    if (body) body->SetKinematic(!isActive);
    for (Platform::Collider* collider : colliders)
        if (collider) collider->SetEnabled(isActive);
    // Listeners get the coin but not the direction of the change, so one that must tell a pickup
    // from a setup has to connect after Initialize.
    onPicked.Invoke(*this);
}

void Gold::OnTriggerEnter(Platform::Collider& other)
{
    // A coin already collected has its colliders off, but a contact of the same step may still arrive.
    if (!isAvailable || !underPhysics) return;
    if (other.GetGameObject().Layer() != collectorLayer) return;
    ChangeControl(false);
}

::Veltmoor::GoldType Gold::GoldType() const
{
    return data ? data->GoldType() : ::Veltmoor::GoldType::one;
}

int Gold::Worth() const
{
    return data ? data->Worth() : 0;
}

} // namespace Veltmoor
