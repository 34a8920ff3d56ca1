#pragma once
// A falling body's shadow on the ground line. At creation it leaves its parent (it must not tumble with
// the body) and announces itself; the Shadows service places and fades it every frame.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Veltmoor
{

namespace Platform
{
class SpriteRenderer;
}

class Shadow final : public Platform::Component
{
public:
    /// Set by the template: the body it follows and its sprite.
    void SetParts(Platform::Transform& parent, Platform::SpriteRenderer& spriteRenderer);

    /// The followed body's transform, or nullptr once that body is gone.
    Platform::Transform* Parent() const;
    Platform::SpriteRenderer* SpriteRenderer() const { return spriteRenderer; }

    void Awake() override;

private:
    Platform::Handle<Platform::GameObject> parent;
    Platform::SpriteRenderer* spriteRenderer = nullptr;
};

} // namespace Veltmoor
