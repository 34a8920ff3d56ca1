#pragma once
// A boss's idle life once it has flown in: its skin sways a little and its eyes blink now and then, so a
// large still picture reads as a creature. Purely a look: it never moves the boss itself.
#include "platform/render/TextureId.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{

class BaseEnemy;

namespace Platform
{
class SpriteRenderer;
}

class BossIdleAnimation final : public Platform::Component
{
public:
    /// Editor references, given by the template: the enemy whose fly-in end starts the animation, and the
    /// skin's renderer with its open- and closed-eye pictures. All live as long as this component.
    void SetParts(const BaseEnemy& boss, Platform::SpriteRenderer& skin, Platform::TextureId open,
                  Platform::TextureId closed);

    /// Seconds between blinks, seconds a blink lasts, the sway's height in world units and its period.
    static constexpr float BlinkEvery = 2.8f;
    static constexpr float BlinkTime = 0.14f;
    static constexpr float SwayHeight = 0.12f;
    static constexpr float SwayPeriod = 1.6f;

    bool EyesOpen() const { return eyesOpen; }

    void Update() override;

private:
    const BaseEnemy* boss = nullptr;
    Platform::SpriteRenderer* skin = nullptr;
    Platform::TextureId open = Platform::NoTexture, closed = Platform::NoTexture;
    float time = 0.0f;
    bool eyesOpen = true;
};

} // namespace Veltmoor
