#pragma once
// The one global setting of the game, made when the scene installs: 60 frames per second. It also checks
// that every save file name can be stored. Binds nothing.
#include "game/foundation/Installer.h"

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

    /// `time` must outlive the installer.
    explicit GameInstaller(Platform::Time& time) : time(time) {}

    /// Throws ConfigurationError when a save file name is unusable.
    void Install(Platform::Container& container) override;

private:
    Platform::Time& time;
};

} // namespace Veltmoor
