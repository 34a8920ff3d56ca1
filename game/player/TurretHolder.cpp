/*
 * Keeps one turret at a time under the player's object and replaces it in two ways: with a new one
 * built from a template, or with an existing one handed over by the caller. Both routes drop the
 * old turret before storing the new one in the same handle, then connect to the new one's hit
 * event, so hits are forwarded from the current turret alone.
 */
#include "game/player/TurretHolder.h"

#include "game/player/GraphicHolder.h"
#include "game/player/SecondTurret.h"
#include "game/player/SecondTurretHolder.h"
#include "game/player/ShootSystem.h"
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
    // A turret made before this wakes up is kept; the start template does not replace it.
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
    // Built before the old turret is dropped: if this throws, the current turret, its asset name
    // and its hit connection stay as they were.
    Turret& created = turretCreator->CreateTurret(turretAsset, GetTransform());
    DropCurrent();
    currentTurret = created;
    currentTurretAsset = turretAsset;
    Listen(created);
    // The companion wears the player's skin too.
    if (secondTurretHolder && secondTurretHolder->SecondTurret()) secondTurretHolder->ChangeSkin(turretAsset);
}

void TurretHolder::ChangeGraphicHolder(::Veltmoor::Turret& turret)
{
    // Without this check, handing in the current turret would destroy it in DropCurrent and then
    // carry on using it.
    if (&turret == currentTurret.Get()) return;
    DropCurrent();
    currentTurret = turret;
    Platform::Transform& root = turret.GraphicHolder().GetTransform();
    root.SetParent(&GetTransform(), false);
    root.SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (ShootSystem* shooting = turret.GetComponent<ShootSystem>())
    {
        shooting->SetEnabled(true);
        shooting->InitializePlayerGun();
        shooting->EnableGun();
    }
    Listen(turret);
    // Invoked last, so listeners already find the new turret current, its gun enabled and its hits
    // connected.
    onReplaceToSecondTurretChanged.Invoke();
}

void TurretHolder::DropCurrent()
{
    // The old object lives on until the end of the frame, so it is disconnected first and can't
    // report a hit in the meantime.
    hit.Disconnect();
    if (Turret* old = currentTurret.Get()) GetScene().Destroy(old->GetGameObject());
    currentTurret.Reset();
}

void TurretHolder::Listen(::Veltmoor::Turret& turret)
{
    hit = turret.GraphicHolder().OnHit().Connect<&TurretHolder::Hit>(this);
}

} // namespace Veltmoor
