/*
 * Steers the turret and decides what a lethal contact does. Update first animates the turret from
 * the travel since lastPosition and then, while a finger steers, passes the finger's world x to
 * Follow, whose move is therefore animated a frame later. Hits from the holder's event and from
 * the IHit interface both end in the Hit without arguments, which spends the companion first and
 * sets Dead when there is none. Until Construct and SetTurretHolder have run, the getters fall
 * back to null or defaults.
 */
#include "game/player/Player.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/events/InvulnerabilityEvent.h"
#include "game/player/FingerTracker.h"
#include "game/player/GraphicHolder.h"
#include "game/player/PlayerSettings.h"
#include "game/player/SecondTurret.h"
#include "game/player/SecondTurretHolder.h"
#include "game/player/SimpleInvulnerability.h"
#include "game/player/Turret.h"
#include "game/player/TurretAnimations.h"
#include "game/player/TurretHolder.h"
#include "platform/core/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Veltmoor
{

namespace
{
Platform::Vector2 Flat(Platform::Vector3 p)
{
    return {p.x, p.y};
}
} // namespace

void Player::Construct(FingerTracker& fingerTracker, const GameCameraData& gameCameraData,
                       const PlayerSettings& settings)
{
    this->fingerTracker = &fingerTracker;
    this->gameCameraData = &gameCameraData;
    this->settings = &settings;
    health = settings.MaxHealth();
}

void Player::SetTurretHolder(::Veltmoor::TurretHolder& turretHolder)
{
    this->turretHolder = &turretHolder;
    // Hit is overloaded, so the cast picks the version without arguments.
    turretHit = turretHolder.OnHit().Connect<static_cast<void (Player::*)()>(&Player::Hit)>(this);
}

GraphicHolder* Player::GraphicHolder() const
{
    return turretHolder ? turretHolder->GraphicHolder() : nullptr;
}

TurretAnimations* Player::TurretAnimations() const
{
    return turretHolder ? turretHolder->TurretAnimations() : nullptr;
}

HitableType Player::HitableType() const
{
    return settings ? settings->HitableType() : ::Veltmoor::HitableType::Player;
}

int Player::MaxHealth() const
{
    return settings ? settings->MaxHealth() : 1;
}

void Player::Hit(HitType, int)
{
    Hit();
}

void Player::Hit()
{
    if (godMode || !IsActiveAndEnabled() || playerState == PlayerState::Dead || isInvulnerability) return;
    if (secondTurretHolder && secondTurretHolder->SecondTurret())
    {
        ConvertSecondTurretToPlayer();
        InvulnerabilityQueue steps;
        steps.push_back(std::make_shared<SimpleInvulnerability>());
        // isInvulnerability is not set here; it changes through ActivateInvulnerability and
        // DeactivateInvulnerability.
        if (EventsBus* bus = EventsBus::Instance()) bus->Notify(InvulnerabilityEvent(std::move(steps)));
        return;
    }
    // Set before the effect and the event, so a further hit during either stops at the guard above
    // and onDead is raised once per life.
    playerState = PlayerState::Dead;
    ::Veltmoor::GraphicHolder* graphic = GraphicHolder();
    if (::Veltmoor::TurretAnimations* animations = TurretAnimations(); animations && graphic)
        animations->PlayDeadEffect(graphic->Skins());
    onDead.Invoke();
}

void Player::ConvertSecondTurretToPlayer()
{
    ::Veltmoor::SecondTurret* companion = secondTurretHolder ? secondTurretHolder->SecondTurret() : nullptr;
    ::Veltmoor::Turret* turret = companion ? companion->Turret() : nullptr;
    if (!turret || !turretHolder) return;
    turretHolder->ChangeGraphicHolder(*turret);
    if (settings)
        turret->GraphicHolder().ChangeSorting(settings->SortingLayer(), settings->OrderInLayerModifier());
    secondTurretHolder->AlienateTurret();
}

void Player::Reset()
{
    playerState = PlayerState::Alive;
    Platform::Transform& transform = GetTransform();
    const Platform::Vector3 at = transform.Position();
    transform.SetPosition({0.0f, at.y, at.z});
    // Leftover spring speed would push the turret off centre in the next Follow.
    moveVelocity = {};
}

void Player::OnEnable()
{
    // The idle sway moved the turret meanwhile: that travel is not this frame's.
    lastPosition = Flat(GetTransform().Position());
}

void Player::Update()
{
    ::Veltmoor::GraphicHolder* graphic = GraphicHolder();
    const float dt = GetTime().DeltaTime();
    if (graphic)
    {
        Platform::Transform& scaled = graphic->GetTransform();
        const Platform::Vector3 s = scaled.LocalScale();
        // A share of the remaining gap, not a fixed step: with a frame of 0.02 s, t is 0.1 and a
        // scale of 1.2 becomes 1.18.
        const float t = 5.0f * dt;
        scaled.SetLocalScale({Platform::Mathf::Lerp(s.x, 1.0f, t), Platform::Mathf::Lerp(s.y, 1.0f, t),
                              Platform::Mathf::Lerp(s.z, 1.0f, t)});
    }
    const Platform::Vector2 position = Flat(GetTransform().Position());
    if (::Veltmoor::TurretAnimations* animations = TurretAnimations())
        animations->Move(lastPosition, position);
    lastPosition = position;

    // A dead turret still eases its scale and animates above; just the steering stops.
    if (playerState == PlayerState::Dead || !fingerTracker || !fingerTracker->IsTracking() ||
        !gameCameraData || !gameCameraData->GameCamera())
        return;
    const float targetX = gameCameraData->GameCamera()->ScreenToWorld(fingerTracker->TouchPosition()).x;
    // Without a hit box the half-width is 0, and Follow keeps just the turret's centre on screen.
    const float halfWidth =
        graphic && graphic->Collider() ? graphic->Collider()->GetBounds().extents.x : 0.0f;
    Follow(targetX, halfWidth, dt);
}

void Player::Follow(float targetX, float halfWidth, float deltaTime)
{
    Platform::Transform& transform = GetTransform();
    const Platform::Vector3 at = transform.Position();
    const float smoothTime = settings ? settings->MoveSpeed() : 0.1f;
    // The target repeats the current y, so the pull is along x. moveVelocity carries the spring's
    // speed from one call to the next.
    const Platform::Vector2 smoothed =
        Platform::Vector2::SmoothDamp({at.x, at.y}, {targetX, at.y}, moveVelocity, smoothTime, deltaTime);
    const float h = gameCameraData ? gameCameraData->HalfScreenWidth() : 0.0f;
    // With h at 3 and halfWidth at 0.5, an x of 2.8 would reach 3.3 and becomes 2.5; -2.8 becomes
    // -2.5.
    float x = smoothed.x;
    // Right first: a box wider than the screen is pinned against the right edge.
    if (x + halfWidth > h)
        x = h - halfWidth;
    else if (x - halfWidth < -h)
        x = halfWidth - h;
    transform.SetPosition({x, smoothed.y, 0.0f});
}

} // namespace Veltmoor
