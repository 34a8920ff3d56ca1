/*
 * Keeps one companion turret in step with a saved record. The bonus event or Initialize leads to
 * Create, which builds the companion, its turret and the volley; Tick then fires that volley
 * through the shared shoot system. A lethal hit comes back through Dead, and both Dead and
 * AlienateTurret end in Forget, which clears the record and saves it. Initialize must run after
 * construction, which loads the record it reads.
 */
#include "game/player/SecondTurretHolder.h"

#include "game/economy/Upgrades.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Loader.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "game/foundation/events/SecondTurretBonusEvent.h"
#include "game/level/Level.h"
#include "game/player/FingerTracker.h"
#include "game/player/Player.h"
#include "game/player/SecondTurret.h"
#include "game/player/SecondTurretSettings.h"
#include "game/player/ShootSystem.h"
#include "game/player/Turret.h"
#include "game/player/TurretAnimations.h"
#include "game/player/TurretCreator.h"
#include "game/player/TurretHolder.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace Veltmoor
{

SecondTurretHolder::SecondTurretHolder(const SecondTurretSettings& settings, Level& level, Upgrades& upgrades,
                                       FingerTracker& fingerTracker, Platform::DataFolder& folder,
                                       CommonShootSystem& commonShootSystem, Player& player,
                                       TurretCreator& turretCreator,
                                       Platform::Factory<::Veltmoor::SecondTurret>& factory,
                                       Platform::Scene& scene)
    : settings(settings), level(level), upgrades(upgrades), fingerTracker(fingerTracker), folder(folder),
      commonShootSystem(commonShootSystem), player(player), turretCreator(turretCreator), factory(factory),
      scene(scene)
{
    // Without a bus no bonus arrives, but a saved companion can still be brought back.
    if (EventsBus* bus = EventsBus::Instance()) bonus = bus->Subscribe<&SecondTurretHolder::Received>(this);
    data = Loader::LoadWithCrypto<SecondTurretHolderData>(folder, settings.saveLoadSettings);
    player.SetSecondTurretHolder(this);
    if (::Veltmoor::TurretHolder* holder = player.TurretHolder()) holder->SetSecondTurretHolder(this);
}

void SecondTurretHolder::Initialize()
{
    if (!data.hasTurret || SecondTurret()) return;
    // With no template to wear, nothing is made, yet the record still says one is owned.
    if (const std::string asset = TurretAsset(); !asset.empty()) Create(asset);
}

std::string SecondTurretHolder::TurretAsset() const
{
    if (turretAssetSource)
        if (std::string chosen = turretAssetSource(); !chosen.empty()) return chosen;
    const ::Veltmoor::TurretHolder* holder = player.TurretHolder();
    return holder ? holder->CurrentTurretAsset() : std::string();
}

void SecondTurretHolder::Received(const SecondTurretBonusEvent&)
{
    // A bonus taken while a companion is alive changes nothing; one that is dying no longer
    // counts, so a new one can join.
    if (SecondTurret()) return;
    const std::string asset = TurretAsset();
    if (asset.empty()) return;
    Create(asset);
    // Recorded only after Create returns, so a failure there does not leave a companion marked as
    // owned.
    data.hasTurret = true;
    Save();
}

void SecondTurretHolder::Create(const std::string& turretAsset)
{
    ::Veltmoor::SecondTurret& companion = factory.Create();
    // On the side nearer the middle, at its riding distance.
    const Platform::Vector3 at = player.GetTransform().Position();
    // With a distance of 1, a player at x 2 gets the companion at 1, and a player at -2 gets it at
    // -1. Exactly 0 counts as the right side, giving -1.
    const float side = at.x >= 0 ? -1.0f : 1.0f;
    companion.GetTransform().SetPosition({at.x + side * settings.minDistanceToTarget, at.y, 0.0f});
    companion.SetTarget(&player.GetTransform());
    Turret& turret = turretCreator.CreateTurret(turretAsset, companion.GetTransform());
    // Needs the position set above, which it records as the starting point, and must precede
    // ShootPoint below, which is null until a turret is inside.
    companion.ChangeTurret(turret);
    secondTurret = companion;
    dead = companion.OnDead.Connect<&SecondTurretHolder::Dead>(this);
    ShootSystem* shooting = turret.GetComponent<ShootSystem>();
    ShootData volley;
    volley.ShellSettings = shooting ? shooting->ShellSettings() : nullptr;
    volley.SpawnPoints = {companion.ShootPoint()};
    volley.ShellsInRow = 1;
    volley.Firepower = upgrades.Firepower();
    // Converts a rate into a delay: 4 shells per second give 0.25 s. The settings refuse a rate of
    // 0 or less, so the division holds. Replaces any earlier preparer, along with its firepower.
    shootPreparer.emplace(commonShootSystem, std::move(volley), OneSecond / settings.shellsPerSecond);
    // Its own gun never runs while it is a companion; the holder fires for it.
    if (shooting) shooting->SetEnabled(false);
}

void SecondTurretHolder::Tick()
{
    ::Veltmoor::SecondTurret* companion = SecondTurret();
    // The preparer is not advanced while any of these fails, so its delay does not run down
    // between touches or outside play.
    if (!companion || !shootPreparer || !fingerTracker.IsTracking() || level.LevelState() != LevelState::Game)
        return;
    // The animation plays only on a frame when the preparer reports a shot, and is given the delay
    // to match its pace.
    if (shootPreparer->Tick(scene.GetTime().DeltaTime()))
        if (Turret* turret = companion->Turret())
            turret->TurretAnimations().Shoot(shootPreparer->ShootDelay());
}

// Swaps the object without going through Forget, so the record stays true and nothing is saved.
// The new companion starts beside the player and takes the current firepower.
void SecondTurretHolder::ChangeSkin(const std::string& turretAsset)
{
    ::Veltmoor::SecondTurret* companion = SecondTurret();
    if (!companion) return;
    dead.Disconnect();
    scene.Destroy(companion->GetGameObject());
    secondTurret.Reset();
    Create(turretAsset);
}

// Removes the companion at once, with no flicker or explosion. The record is cleared even if there
// was no companion to remove.
void SecondTurretHolder::AlienateTurret()
{
    if (::Veltmoor::SecondTurret* companion = SecondTurret()) scene.Destroy(companion->GetGameObject());
    Forget();
}

void SecondTurretHolder::Dead()
{
    // Kill has to come before Forget, which clears the handle. The companion then finishes its
    // flicker and destroys itself without the holder.
    if (::Veltmoor::SecondTurret* companion = SecondTurret()) companion->Kill();
    Forget();
}

void SecondTurretHolder::Forget()
{
    dead.Disconnect();
    // Stops the firing at once, while the dying companion may still be on screen.
    shootPreparer.reset();
    secondTurret.Reset();
    data.hasTurret = false;
    Save();
}

// Catches only a failed write; other exceptions reach the caller. The record is written again when
// a bonus is next taken or a companion is next forgotten.
void SecondTurretHolder::Save()
{
    // Like the level's progress: a save that cannot be written stays in memory for the next one.
    try
    {
        Saver::SaveWithCrypto(folder, data, settings.saveLoadSettings);
    }
    catch (const SaveWriteError& e)
    {
        Platform::Log::Error("the companion turret was not saved, trying again at the next save: ", e.what());
    }
}

// Takes back the pointers handed out in the constructor, so neither the player nor its turret
// holder keeps one to a dead object. The record is not saved here, as each change to it was
// followed by a save.
void SecondTurretHolder::Dispose()
{
    bonus.Disconnect();
    dead.Disconnect();
    player.SetSecondTurretHolder(nullptr);
    if (::Veltmoor::TurretHolder* holder = player.TurretHolder()) holder->SetSecondTurretHolder(nullptr);
}

} // namespace Veltmoor
