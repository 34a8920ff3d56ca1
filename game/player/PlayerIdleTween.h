#pragma once
// The turret's sway between levels: while enabled it rides the turret holder's object from where it
// stands to the right mark, then back and forth between the marks, and keeps the skin's moving parts
// animated from that travel.
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"
#include "platform/tween/Tween.h"

namespace Veltmoor
{

class PlayerIdleTweenSettings;
class TurretHolder;

class PlayerIdleTween final : public Platform::Component
{
public:
    /// Injection method: the settings asset, which must outlive this component.
    void Construct(const PlayerIdleTweenSettings& settings);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &PlayerIdleTween::Construct); }

    /// Editor reference: the holder whose object sways (the player's own, so a level starts where the
    /// sway left the turret).
    void SetTurretHolder(TurretHolder& holder) { turretHolder = &holder; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void MoveTo(bool right);

    const PlayerIdleTweenSettings* settings = nullptr;
    TurretHolder* turretHolder = nullptr;
    Platform::Vector2 lastPosition;
    Platform::Tween moveSequence;
};

} // namespace Veltmoor
