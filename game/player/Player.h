#pragma once
// The player: the turret riding along the bottom of the screen. While a level is played it follows the
// first finger's x with a critically damped spring, its hit box kept inside the screen, and it dies when
// a dead-zone body touches that box. It moves its own object, the one its TurretHolder's turret sits on.
#include "game/enemies/IHit.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class FingerTracker;
class GameCameraData;
class GraphicHolder;
class PlayerSettings;
class SecondTurretHolder;
class TurretAnimations;
class TurretHolder;

class Player final : public Platform::Component, public IHit
{
public:
    enum class PlayerState : int
    {
        Alive = 0,
        Dead = 1,
    };

    /// Injection method; everything given must outlive this component.
    void Construct(FingerTracker& fingerTracker, const GameCameraData& gameCameraData,
                   const PlayerSettings& settings);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &Player::Construct); }

    /// Editor reference: the holder of the current turret, on this object. Its hits reach Hit() from now
    /// until either goes.
    void SetTurretHolder(::Veltmoor::TurretHolder& turretHolder);
    /// Editor value: every hit is ignored while set.
    void SetGodMode(bool godMode) { this->godMode = godMode; }

    PlayerState State() const { return playerState; }
    ::Veltmoor::TurretHolder* TurretHolder() const { return turretHolder; }
    /// Those of the current turret; nullptr while there is none.
    ::Veltmoor::GraphicHolder* GraphicHolder() const;
    ::Veltmoor::TurretAnimations* TurretAnimations() const;

    // IHit. Nothing takes health: any lethal contact kills outright.
    ::Veltmoor::HitableType HitableType() const override;
    int Health() const override { return health; }
    int MaxHealth() const override;
    /// Both arguments are ignored: the same as Hit().
    void Hit(HitType hitType, int damage) override;
    /// Ignored in god mode, while this component is disabled, while dead or while invulnerable; with a
    /// companion, it takes the player's place and a short flickering protection follows; otherwise the
    /// turret dies: Dead, the death flicker, then OnDead.
    void Hit();

    /// The owner of the companion turret, which takes a lethal hit in the player's place; nullptr for none.
    void SetSecondTurretHolder(::Veltmoor::SecondTurretHolder* holder) { secondTurretHolder = holder; }
    ::Veltmoor::SecondTurretHolder* SecondTurretHolder() const { return secondTurretHolder; }
    /// The companion's turret becomes the player's: moved under the holder first, so that the companion's
    /// own object can go without taking it along; re-sorted, its gun re-armed, and the companion forgotten.
    void ConvertSecondTurretToPlayer();

    /// On a level reset: alive again at x = 0.
    void Reset();
    /// Alive again where it stands.
    void Resurrect() { playerState = PlayerState::Alive; }
    void ActivateInvulnerability() { isInvulnerability = true; }
    void DeactivateInvulnerability() { isInvulnerability = false; }
    bool IsInvulnerable() const { return isInvulnerability; }

    /// The turret died.
    Platform::Event<>& OnDead() { return onDead; }

    void OnEnable() override;
    void Update() override;

    /// The follow of one frame of `deltaTime` seconds toward `targetX`, from where the object stands:
    /// smoothed, then clamped so the hit box (half-width `halfWidth`) stays inside the screen. Update
    /// calls it with the finger's x while a finger steers.
    void Follow(float targetX, float halfWidth, float deltaTime);

private:
    const PlayerSettings* settings = nullptr;
    ::Veltmoor::TurretHolder* turretHolder = nullptr;
    ::Veltmoor::SecondTurretHolder* secondTurretHolder = nullptr;
    FingerTracker* fingerTracker = nullptr;
    const GameCameraData* gameCameraData = nullptr;
    PlayerState playerState = PlayerState::Alive;
    Platform::Vector2 lastPosition;
    Platform::Vector2 moveVelocity;
    int health = 0;
    bool isInvulnerability = false;
    bool godMode = false;
    Platform::Event<> onDead;
    Platform::Connection turretHit;
};

} // namespace Veltmoor
