#pragma once
// Confetti over the screen and its sound when a won level starts its rewards.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

class Level;

namespace Platform
{
class AudioClip;
class UiParticles;
} // namespace Platform

class Confetti final : public Platform::Component
{
public:
    /// The bursts and the clip must outlive this component; the clip may be missing.
    void SetParts(std::vector<Platform::UiParticles*> confetti, const Platform::AudioClip* confettiClip)
    {
        this->confetti = std::move(confetti);
        this->confettiClip = confettiClip;
    }
    /// Injection method; the level must outlive this component.
    void Construct(Level& level);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &Confetti::Construct); }

    void Play();

private:
    std::vector<Platform::UiParticles*> confetti;
    const Platform::AudioClip* confettiClip = nullptr;
    Platform::Connection rewarding;
};

} // namespace Veltmoor
