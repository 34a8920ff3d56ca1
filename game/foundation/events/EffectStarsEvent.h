#pragma once
// Asks for stars on a UI element.
#include "platform/core/Color.h"

namespace Veltmoor
{

namespace Platform
{
class ParticleSystem;
class Transform;
} // namespace Platform

class EffectStarsEvent
{
public:
    EffectStarsEvent(Platform::ParticleSystem* uiParticleSystem, Platform::Transform* parent,
                     Platform::Color color)
        : uiParticleSystem(uiParticleSystem), parent(parent), color(color)
    {
    }

    Platform::ParticleSystem* UIParticleSystem() const { return uiParticleSystem; }
    Platform::Transform* Parent() const { return parent; }
    Platform::Color Color() const { return color; }

private:
    Platform::ParticleSystem* uiParticleSystem;
    Platform::Transform* parent;
    Platform::Color color;
};

} // namespace Veltmoor
