#pragma once
// One slot of the small-cannon reward panel: a cannon picture lit when owned, dark otherwise, and the
// particle holder the stars burst from when it lights up.
#include "platform/render/TextureId.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{

namespace Platform
{
class UiImage;
class UiParticles;
} // namespace Platform

class SmallCannonRewardView final : public Platform::Component
{
public:
    /// Editor references and pictures; the image and the holder lie in this object's tree.
    void SetParts(Platform::UiImage& shield, Platform::TextureId on, Platform::TextureId off,
                  Platform::UiParticles* particlesParent);

    Platform::UiParticles* ParticlesParent() const { return particlesParent; }
    bool IsLit() const { return lit; }

    void Enable();
    void Disable();

private:
    Platform::UiImage* shield = nullptr;
    Platform::TextureId on = Platform::NoTexture, off = Platform::NoTexture;
    Platform::UiParticles* particlesParent = nullptr;
    bool lit = false;
};

} // namespace Veltmoor
