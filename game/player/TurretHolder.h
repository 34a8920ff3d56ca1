#pragma once
// Owns the player's current turret object, which sits below it: builds it from a skin's template, or
// takes over a companion turret's, and forwards its hit box's hits.
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Injector.h"

#include <string>

namespace Veltmoor
{

class GraphicHolder;
class Turret;
class TurretAnimations;
class TurretCreator;

class SecondTurretHolder;

class TurretHolder final : public Platform::Component
{
public:
    /// Injection method: the factory of turret objects, which must outlive this component.
    void Construct(TurretCreator& turretCreator);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &TurretHolder::Construct); }

    /// Editor value: the turret template built when this wakes up, until the skins choose one.
    void SetStartTurret(std::string turretAsset) { startTurret = std::move(turretAsset); }
    void Awake() override;

    /// The template of the turret made last by CreateNewTurret (the player's skin).
    const std::string& CurrentTurretAsset() const { return currentTurretAsset; }
    /// The owner of the companion turret, told of every skin change; nullptr for none.
    void SetSecondTurretHolder(::Veltmoor::SecondTurretHolder* holder) { secondTurretHolder = holder; }

    /// The current turret, or nullptr before the first is built (or once it is gone).
    ::Veltmoor::Turret* CurrentTurret() const { return currentTurret.Get(); }
    ::Veltmoor::GraphicHolder* GraphicHolder() const;
    ::Veltmoor::TurretAnimations* TurretAnimations() const;

    /// Replaces the current turret (destroyed at the end of the frame) with a new copy of `turretAsset`
    /// under this object. Called at start and whenever the turret skin changes. Throws as
    /// TurretCreator::CreateTurret does, keeping the current turret.
    void CreateNewTurret(const std::string& turretAsset);
    /// Takes `turret` (a companion's) as the current one: the current turret's object is destroyed and
    /// `turret`'s root is moved under this object at its local origin.
    void ChangeGraphicHolder(::Veltmoor::Turret& turret);

    /// A dead-zone body touched the current turret.
    Platform::Event<>& OnHit() { return onHit; }
    /// A companion turret has become the current one.
    Platform::Event<>& OnReplaceToSecondTurretChanged() { return onReplaceToSecondTurretChanged; }

private:
    void DropCurrent();
    void Listen(::Veltmoor::Turret& turret);
    void Hit() { onHit.Invoke(); }

    TurretCreator* turretCreator = nullptr;
    std::string startTurret;
    std::string currentTurretAsset;
    ::Veltmoor::SecondTurretHolder* secondTurretHolder = nullptr;
    Platform::Handle<::Veltmoor::Turret> currentTurret;
    Platform::Connection hit;
    Platform::Event<> onHit, onReplaceToSecondTurretChanged;
};

} // namespace Veltmoor
