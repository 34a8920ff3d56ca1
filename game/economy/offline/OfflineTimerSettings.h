#pragma once
// Tuning of the pay for time away (data/settings/OfflineTimerSettings.json): the save file, how long the
// main screen must go untouched to count as away, the cap of paid minutes, the sound of taking the pay and
// the advertisement placement that doubles it. The clip name is looked up once, by Bind.
#include "game/foundation/SaveLoadSettings.h"

#include <string>

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
class ClipLibrary;
} // namespace Platform

class SettingsReader;

class OfflineTimerSettings
{
public:
    static constexpr const char* AssetName = "OfflineTimerSettings";

    /// Reads every field below by its name; a negative idle time, a cap below 1 minute or an empty
    /// placement is a ConfigurationError naming the field.
    static OfflineTimerSettings Read(const SettingsReader& reader);
    /// Finds the clip; an unknown name is a ConfigurationError naming it.
    void Bind(const Platform::ClipLibrary& clips);

    SaveLoadSettings saveLoadSettings{"OfflineTimer"};
    /// Seconds without a touch on the main screen after which the player counts as away.
    float minIdleTime = 30.0f;
    /// Minutes of absence paid at most.
    int maxOfflineMin = 30;
    const Platform::AudioClip* getOfflineRevenueClip = nullptr;
    /// Rewarded-advertisement placement of the doubling.
    std::string adsId = "offline_revenue_double";

private:
    std::string clipName;
};

} // namespace Veltmoor
