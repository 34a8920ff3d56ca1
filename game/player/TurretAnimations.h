#pragma once
// The animations every turret carries: the barrel's recoil and the muzzle flash it asks for on each
// volley, the red flicker of a dying turret, and the parts a skin moves with the turret's travel (flames,
// wheels), which each skin's subclass animates in Move.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/TextureId.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class SpriteRenderer;
class Transform;
} // namespace Platform

class TurretAnimations : public Platform::Component
{
public:
    /// Editor values of the common part, given by the template.
    struct Setup
    {
        Platform::Transform* gun = nullptr; // the barrel that recoils, at rest where it stands now
        float downGunPositionY = 0.0f;      // the barrel's local y at full recoil
        Platform::Transform* shootParticlesParent = nullptr; // where the muzzle flash is shown
        Platform::TextureId flashTexture = Platform::NoTexture;
        float deadEffectTime = 1.0f;      // seconds the death flicker lasts
        float deadFlickEffectTime = 0.1f; // seconds of one flicker step
        Platform::Color deadEffectColor = Platform::Color::Hex(0xFF3B3B);
    };

    /// Takes the setup; the barrel's rest height is read from `gun` now. The transforms lie in this
    /// object's tree.
    void Configure(const Setup& setup);

    /// Animates the skin's moving parts from the turret's travel in one frame: `lastPosition` is where it
    /// was the frame before, `newPosition` where it is now (world units).
    virtual void Move(Platform::Vector2 lastPosition, Platform::Vector2 newPosition) = 0;
    /// One volley: the barrel drops to its recoil height and comes back within `animationTime` seconds
    /// (the gun's shot period), restarted from rest by every volley, and a muzzle flash is asked for.
    void Shoot(float animationTime);
    /// Tints `skins` and flickers them for deadEffectTime seconds of real time (so it runs while the game
    /// is frozen or slowed), then shows them white. It runs to its end even if the turret is revived.
    void PlayDeadEffect(const std::vector<Platform::SpriteRenderer*>& skins);

    float UpGunPositionY() const { return upGunPositionY; }
    float DownGunPositionY() const { return setup.downGunPositionY; }
    Platform::Transform* ShootParticlesParent() const { return setup.shootParticlesParent; }

protected:
    static void ChangeSkinsColor(const std::vector<Platform::SpriteRenderer*>& skins, Platform::Color color);

private:
    Platform::Routine DeadFlicker(std::vector<Platform::SpriteRenderer*> skins);

    Setup setup;
    Platform::Tween shootSequence;
    float upGunPositionY = 0.0f;
};

} // namespace Veltmoor
