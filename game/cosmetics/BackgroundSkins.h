#pragma once
// Dresses the background and unlocks backgrounds: counts its start achievement once per start, shows the
// current background, and owns (as new, not worn) the background whose achievement stage was just done.
#include "game/achievements/IAchievementUnlocks.h"
#include "platform/core/Connection.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

#include <tuple>

namespace Veltmoor::Achievements
{
class Achievements;
}

namespace Veltmoor::Skin
{

class BackgroundSkinSettings;
class Backgrounds;
class SkinSettings;
class Skins;
class SkinsSettings;

class BackgroundSkins final : public Platform::IInitializable,
                              public Platform::IDisposable,
                              public Achievements::IAchievementUnlocks
{
public:
    using Dependencies = std::tuple<Achievements::Achievements&, const SkinsSettings&, Skins&, Backgrounds&>;

    /// Listens to completed stages. All must outlive this.
    BackgroundSkins(Achievements::Achievements& achievements, const SkinsSettings& settings, Skins& skins,
                    Backgrounds& backgrounds);

    void Initialize() override;
    /// Shows the background and makes it current; anything but a background is ignored.
    void ChangeSkin(const SkinSettings& skin);
    /// The first background unlocked by that achievement type's stage, or nullptr.
    const BackgroundSkinSettings* GetBackgroundByAchievement(Achievements::AchievementDoneData done) const;
    std::optional<Achievements::AchievementUnlock>
    GetUnlockByAchievement(Achievements::AchievementDoneData done) const override;

    void Dispose() override { doneConnection.Disconnect(); }

private:
    void Unlock(Achievements::AchievementDoneData done);

    Achievements::Achievements& achievements;
    const SkinsSettings& settings;
    Skins& skins;
    Backgrounds& backgrounds;
    Platform::Connection doneConnection;
};

} // namespace Veltmoor::Skin
