#pragma once
// A zombie's health bar on the world canvas: a rounded bar filled to the health's fraction and the
// health as abbreviated text. Made by HealthBarView::Factory from the health-bar template; the
// health-bar holder pairs it with its zombie and moves it along.
#include "platform/core/Connection.h"
#include "platform/core/Vector3.h"
#include "platform/di/Factory.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Veltmoor
{

namespace Platform
{
class Injector;
class UiImage;
class UiText;
} // namespace Platform

class HealthBarSettings;
class Zombie;

class HealthBarView final : public Platform::Component
{
public:
    using Factory = Platform::Factory<HealthBarView>;

    /// Set by the template: the filled image and the text.
    void SetParts(Platform::UiImage& healthBar, Platform::UiText& healthValue);

    void OnInject(Platform::Injector& injector) override;
    /// Takes the offset from the pelvis.
    void Construct(const HealthBarSettings& settings);

    /// Follows `zombie`'s health from now on and takes its world scale.
    void Initialize(Zombie& zombie);
    /// Shows `current` of `max`: the fill fraction and the abbreviated number.
    void OnHealthChanged(int current, int max);
    /// Offset from the pelvis, in units of the zombie's scale.
    Platform::Vector3 Offset() const { return offset; }
    Zombie* GetZombie() const { return zombie.Get(); }
    Platform::UiImage* HealthBar() const { return healthBar; }
    Platform::UiText* HealthValue() const { return healthValue; }

private:
    Platform::Vector3 offset;
    Platform::UiImage* healthBar = nullptr;
    Platform::UiText* healthValue = nullptr;
    Platform::Handle<Zombie> zombie;
    Platform::Connection healthChanged;
};

} // namespace Veltmoor
