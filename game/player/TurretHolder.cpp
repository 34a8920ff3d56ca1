#include "game/player/TurretHolder.h"

#include "game/player/GraphicHolder.h"
#include "game/player/Turret.h"
#include "game/player/TurretCreator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void TurretHolder::Construct(TurretCreator& turretCreator)
{
    this->turretCreator = &turretCreator;
}

void TurretHolder::Awake()
{
    if (turretCreator && !startTurret.empty() && !currentTurret) CreateNewTurret(startTurret);
}

GraphicHolder* TurretHolder::GraphicHolder() const
{
    const Turret* turret = currentTurret.Get();
    return turret ? &turret->GraphicHolder() : nullptr;
}

TurretAnimations* TurretHolder::TurretAnimations() const
{
    const Turret* turret = currentTurret.Get();
    return turret ? &turret->TurretAnimations() : nullptr;
}

void TurretHolder::CreateNewTurret(const std::string& turretAsset)
{
    if (!turretCreator) return;
    Turret& created = turretCreator->CreateTurret(turretAsset, GetTransform());
    DropCurrent();
    currentTurret = created;
    Listen(created);
    // A companion turret wears the player's skin too, once companions exist.
}

void TurretHolder::ChangeGraphicHolder(::Veltmoor::Turret& turret)
{
    if (&turret == currentTurret.Get()) return;
    DropCurrent();
    currentTurret = turret;
    Platform::Transform& root = turret.GraphicHolder().GetTransform();
    root.SetParent(&GetTransform(), false);
    root.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The new turret's gun is re-armed here once the shooting exists.
    Listen(turret);
    onReplaceToSecondTurretChanged.Invoke();
}

void TurretHolder::DropCurrent()
{
    hit.Disconnect();
    if (Turret* old = currentTurret.Get()) GetScene().Destroy(old->GetGameObject());
    currentTurret.Reset();
}

void TurretHolder::Listen(::Veltmoor::Turret& turret)
{
    hit = turret.GraphicHolder().OnHit().Connect<&TurretHolder::Hit>(this);
}

} // namespace Veltmoor
