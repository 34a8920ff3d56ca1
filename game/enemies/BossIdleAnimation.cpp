/*
 * Advances one clock while the boss is available and derives both the sway and the blink from it.
 */
#include "game/enemies/BossIdleAnimation.h"

#include "game/enemies/BaseEnemy.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

#include <cmath>
#include <numbers>

namespace Veltmoor
{

void BossIdleAnimation::SetParts(const BaseEnemy& boss, Platform::SpriteRenderer& skin,
                                 Platform::TextureId open, Platform::TextureId closed)
{
    this->boss = &boss;
    this->skin = &skin;
    this->open = open;
    this->closed = closed;
}

void BossIdleAnimation::Update()
{
    if (!boss || !skin || !boss->IsAvailable()) return;
    time += GetTime().DeltaTime();
    Platform::Transform& transform = skin->GetTransform();
    // Peaks at 0.12 after 0.4 s and is back at 0 after 0.8 s. It replaces the skin's local y, so
    // nothing accumulates.
    const float sway = SwayHeight * std::sin(2.0f * std::numbers::pi_v<float> * time / SwayPeriod);
    const Platform::Vector3 at = transform.LocalPosition();
    transform.SetLocalPosition({at.x, sway, at.z});
    // Closed for the first 0.14 s of each 2.8 s, so also right at the start, then from 2.8 to
    // 2.94.
    const bool shouldOpen = std::fmod(time, BlinkEvery) >= BlinkTime;
    if (shouldOpen == eyesOpen) return;
    eyesOpen = shouldOpen;
    skin->material.mainTexture = eyesOpen ? open : closed;
}

} // namespace Veltmoor
