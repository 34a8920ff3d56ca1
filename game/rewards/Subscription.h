#pragma once
// The VIP benefits: the VIP skins, owned from the first start, and the daily reward, whose countdown runs
// on the boot clock across restarts. Once the countdown is out the reward may be collected once; the
// next period starts and is saved at that moment, so quitting right after collecting cannot pay twice.
// The countdown is also saved every minSaveTimerDelay seconds while it runs, at start, and when the app
// is paused or quits.
#include "game/foundation/EncodedSaveFile.h"
#include "game/store/DailySubscriptionBonus.h"
#include "game/store/RewardTimerData.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"

#include <tuple>

namespace Veltmoor
{

class Boosters;
class CurrenciesVault;
class SubscriptionSettings;

namespace Platform
{
class BootClock;
class DataFolder;
class Scene;
} // namespace Platform

namespace Skin
{
class Skins;
}

class Subscription final : public Platform::IInitializable, public Platform::ITickable
{
public:
    using Dependencies = std::tuple<const SubscriptionSettings&, Skin::Skins&, CurrenciesVault&, Boosters&,
                                    Platform::DataFolder&, const Platform::BootClock&, Platform::Scene&>;

    /// Everything given must outlive the service.
    Subscription(const SubscriptionSettings& settings, Skin::Skins& skins, CurrenciesVault& vault,
                 Boosters& boosters, Platform::DataFolder& folder, const Platform::BootClock& clock,
                 Platform::Scene& scene);

    /// Grants the VIP skins, loads the countdown (a full period on a fresh install) and saves it.
    void Initialize() override;
    void Tick() override;

    /// Grants the daily prizes and starts the next period (saved), when the benefits are active and the
    /// countdown is out; otherwise nothing (false).
    bool AddDailyRewards();
    /// Writes the boot clock's reading and the seconds left, at once.
    void Save();

    const SubscriptionSettings& Settings() const { return settings; }
    ::Veltmoor::DailySubscriptionBonus& DailySubscriptionBonus() { return bonus; }
    const ::Veltmoor::DailySubscriptionBonus& DailySubscriptionBonus() const { return bonus; }
    bool IsSubscriptionExist() const { return isSubscriptionExist; }

private:
    void Write(EncodedSaveFile::When when);
    void CreateNewTimer();

    const SubscriptionSettings& settings;
    Skin::Skins& skins;
    CurrenciesVault& vault;
    Boosters& boosters;
    Platform::DataFolder& folder;
    const Platform::BootClock& clock;
    Platform::Scene& scene;
    EncodedSaveFile file;
    RewardTimerData data;
    ::Veltmoor::DailySubscriptionBonus bonus;
    float saveTimer = 0;
    bool isSubscriptionExist = false;
};

} // namespace Veltmoor
