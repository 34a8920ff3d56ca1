#pragma once
// Asks for a muzzle flash at a muzzle.

namespace Veltmoor
{

namespace Platform
{
class Transform;
class Texture;
} // namespace Platform

class EffectShootFlashEvent
{
public:
    EffectShootFlashEvent(Platform::Transform* parent, const Platform::Texture* flashTexture)
        : parent(parent), flashTexture(flashTexture)
    {
    }

    Platform::Transform* Parent() const { return parent; }
    const Platform::Texture* FlashTexture() const { return flashTexture; }

private:
    Platform::Transform* parent;
    const Platform::Texture* flashTexture;
};

} // namespace Veltmoor
