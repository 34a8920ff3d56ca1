#pragma once
// Asks for a muzzle flash at a muzzle.
#include "platform/render/TextureId.h"

namespace Veltmoor
{

namespace Platform
{
class Transform;
} // namespace Platform

class EffectShootFlashEvent
{
public:
    EffectShootFlashEvent(Platform::Transform* parent, Platform::TextureId flashTexture)
        : parent(parent), flashTexture(flashTexture)
    {
    }

    Platform::Transform* Parent() const { return parent; }
    /// The flash's picture in the render system's texture store.
    Platform::TextureId FlashTexture() const { return flashTexture; }

private:
    Platform::Transform* parent;
    Platform::TextureId flashTexture;
};

} // namespace Veltmoor
