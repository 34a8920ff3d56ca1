#pragma once
// The blizzard's clock: started by its event, it runs freezeTime in game time and announces its start and
// its end; a level end stops it at once and keeps the time already run, so the next blizzard starts with
// that much behind it.
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"

#include <tuple>

namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class BlizzardBonusEvent;
class BlizzardSettings;
class Level;

class Blizzard final : public Platform::ITickable, public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<const BlizzardSettings&, Level&, Platform::Scene&>;
    /// Everything given must outlive the service.
    Blizzard(const BlizzardSettings& settings, Level& level, Platform::Scene& scene);

    const BlizzardSettings& Settings() const { return settings; }
    bool IsActive() const { return isActive; }
    float FreezeTimer() const { return freezeTimer; }

    /// Active from now; raises OnBlizzardStarted even when already active (the timer runs on).
    void Start();
    /// At a level end: if active, inactive at once and OnBlizzardEnded.
    void End();

    Platform::Event<> OnBlizzardStarted;
    Platform::Event<> OnBlizzardEnded;

    void Tick() override;
    void Dispose() override;

private:
    void Received(const BlizzardBonusEvent&) { Start(); }

    const BlizzardSettings& settings;
    Platform::Scene& scene;
    float freezeTimer = 0;
    bool isActive = false;
    Platform::Connection bonus, ended;
};

} // namespace Veltmoor
