#pragma once
// Owns the companion turret: makes it on the bonus (once), brings it back at start-up while one is
// owned, fires for it while a finger is down in play, remakes it in a new skin, and forgets it when it
// dies or takes the player's place. The companion's volley is built when it is made, so a firepower
// bought meanwhile reaches it only with the next one.
#include "game/economy/boosters/ISecondTurretHolder.h"
#include "game/foundation/SaveLoadSettings.h"
#include "game/player/SecondTurretHolderData.h"
#include "game/player/ShootPreparer.h"
#include "platform/core/Connection.h"
#include "platform/di/Factory.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <tuple>

namespace Veltmoor
{

namespace Platform
{
class DataFolder;
class Scene;
} // namespace Platform

class CommonShootSystem;
class FingerTracker;
class Level;
class Player;
class SecondTurret;
class SecondTurretBonusEvent;
class SecondTurretSettings;
class TurretCreator;
class Upgrades;

class SecondTurretHolder final : public Platform::IInitializable,
                                 public Platform::ITickable,
                                 public Platform::IDisposable,
                                 public ISecondTurretHolder
{
public:
    static constexpr float OneSecond = 1.0f;

    using Dependencies = std::tuple<const SecondTurretSettings&, Level&, Upgrades&, FingerTracker&,
                                    Platform::DataFolder&, CommonShootSystem&, Player&, TurretCreator&,
                                    Platform::Factory<::Veltmoor::SecondTurret>&, Platform::Scene&>;
    /// Loads the record and becomes the player's companion source until disposed. Everything given must
    /// outlive the holder.
    SecondTurretHolder(const SecondTurretSettings& settings, Level& level, Upgrades& upgrades,
                       FingerTracker& fingerTracker, Platform::DataFolder& folder,
                       CommonShootSystem& commonShootSystem, Player& player, TurretCreator& turretCreator,
                       Platform::Factory<::Veltmoor::SecondTurret>& factory, Platform::Scene& scene);

    /// The companion, or nullptr when none is owned (a dying one is no longer owned).
    ::Veltmoor::SecondTurret* SecondTurret() const { return secondTurret.Get(); }
    bool HasTurret() const override { return data.hasTurret; }

    /// The player's skin changed: the companion is made again in it (still owned).
    void ChangeSkin(const std::string& turretAsset);
    /// Its turret has just become the player's: the companion's own object goes, and it is owned no more.
    void AlienateTurret();

    /// Brings a saved companion back.
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    /// Where the companion's turret template comes from when it joins (the skins' choice for it); without
    /// one it wears the player's current turret. A source that answers empty falls back the same way.
    void SetTurretAssetSource(std::function<std::string()> source) { turretAssetSource = std::move(source); }

private:
    /// The template the companion wears now, or empty when there is none to wear.
    std::string TurretAsset() const;
    void Received(const SecondTurretBonusEvent&);
    void Create(const std::string& turretAsset);
    void Dead();
    void Forget();
    void Save();

    const SecondTurretSettings& settings;
    Level& level;
    Upgrades& upgrades;
    FingerTracker& fingerTracker;
    Platform::DataFolder& folder;
    CommonShootSystem& commonShootSystem;
    Player& player;
    TurretCreator& turretCreator;
    Platform::Factory<::Veltmoor::SecondTurret>& factory;
    Platform::Scene& scene;
    SecondTurretHolderData data;
    Platform::Handle<::Veltmoor::SecondTurret> secondTurret;
    std::optional<ShootPreparer> shootPreparer;
    Platform::Connection bonus, dead;
    std::function<std::string()> turretAssetSource;
};

} // namespace Veltmoor
