#pragma once
// Binds the achievements' settings assets, read from data/settings/: the achievements and the praise words.
#include "game/achievements/AchievementsSettings.h"
#include "game/achievements/NiceWordsSettings.h"
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"

#include <optional>

namespace Veltmoor::Achievements
{

class AchievementsSOInstaller final : public Installer
{
public:
    explicit AchievementsSOInstaller(SettingsFolder folder) : folder(std::move(folder)) {}

    /// Throws ConfigurationError naming the file and the field when an asset is incomplete.
    void Install(Platform::Container& container) override;
    /// The achievements read by Install, for the installers after it that name them.
    const AchievementsSettings& Settings() const { return *achievements; }

private:
    SettingsFolder folder;
    std::optional<AchievementsSettings> achievements;
    std::optional<NiceWordsSettings> niceWords;
};

} // namespace Veltmoor::Achievements
