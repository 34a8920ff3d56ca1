#pragma once
// The one global setting of the game, made when the scene installs: 60 frames per second. It also checks
// that every save file name the settings assets give can be stored, each in a file of its own. Binds
// nothing.
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"

namespace Veltmoor
{

namespace Platform
{
class Time;
}

class GameInstaller final : public Installer
{
public:
    static constexpr int FrameRate = 60;

    /// `time` must outlive the installer; `settings` is where the settings assets are.
    GameInstaller(Platform::Time& time, SettingsFolder settings) : time(time), settings(std::move(settings))
    {
    }

    /// Throws ConfigurationError when a save file name is unusable or two records share one.
    void Install(Platform::Container& container) override;

private:
    Platform::Time& time;
    SettingsFolder settings;
};

} // namespace Veltmoor
