/*
 * Carries a request to its handler as three values that are set at construction and have no
 * setters.
 */
#pragma once
// Asks for stars on a UI element.
#include "platform/core/Color.h"

namespace Veltmoor
{

namespace Platform
{
class UiParticles;
class Transform;
} // namespace Platform

class EffectStarsEvent
{
public:
    EffectStarsEvent(Platform::UiParticles* uiParticleSystem, Platform::Transform* parent,
                     Platform::Color color)
        : uiParticleSystem(uiParticleSystem), parent(parent), color(color)
    {
    }

    Platform::UiParticles* UIParticleSystem() const { return uiParticleSystem; }
    Platform::Transform* Parent() const { return parent; }
    Platform::Color Color() const { return color; }

private:
    // Neither pointer is owned or deleted here, so the particles and the parent must still exist
    // when a handler uses them.
    Platform::UiParticles* uiParticleSystem;
    Platform::Transform* parent;
    Platform::Color color;
};

} // namespace Veltmoor
