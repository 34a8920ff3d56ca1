#pragma once
// Binds the timed reward case and the VIP benefits with their settings assets (data/settings/
// RewardCaseSettings.json and SubscriptionSettings.json).
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"
#include "game/rewards/SubscriptionSettings.h"
#include "game/store/RewardCaseSettings.h"

#include <optional>

namespace Veltmoor
{

namespace Platform
{
class ClipLibrary;
}

class RewardsInstaller final : public Installer
{
public:
    /// The clips must outlive the container.
    RewardsInstaller(SettingsFolder folder, const Platform::ClipLibrary& clips)
        : folder(std::move(folder)), clips(clips)
    {
    }

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    const Platform::ClipLibrary& clips;
    std::optional<RewardCaseSettings> rewardCase;
    std::optional<SubscriptionSettings> subscription;
};

} // namespace Veltmoor
