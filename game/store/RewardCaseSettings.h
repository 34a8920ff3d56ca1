#pragma once
// Settings asset of the main screen's timed reward case: its save file, the countdown after each opening,
// how often the countdown is saved, the level after which the case is offered, the ready text and the
// advertisement placement of the "more" button, and the sounds of the case.
#include "game/foundation/SaveLoadSettings.h"

#include <string>

namespace Veltmoor
{

class SettingsReader;

namespace Platform
{
class AudioClip;
class ClipLibrary;
} // namespace Platform

class RewardCaseSettings
{
public:
    static constexpr const char* AssetName = "RewardCaseSettings";

    RewardCaseSettings() = default;
    RewardCaseSettings(SaveLoadSettings saveLoadSettings, float maxChestTimer, float minSaveDelay,
                       int minLevelForCase)
        : saveLoadSettings(std::move(saveLoadSettings)), maxChestTimer(maxChestTimer),
          minSaveDelay(minSaveDelay), minLevelForCase(minLevelForCase)
    {
    }

    /// Reads the asset; throws ConfigurationError naming the field that is missing or wrong.
    static RewardCaseSettings Read(const SettingsReader& reader);
    /// Finds the named clips; throws ConfigurationError naming an unknown one.
    void Bind(const Platform::ClipLibrary& clips);

    const SaveLoadSettings& SaveLoad() const { return saveLoadSettings; }
    /// Seconds of the countdown after a case was opened.
    float MaxChestTimer() const { return maxChestTimer; }
    /// Seconds between periodic saves of the countdown.
    float MinSaveDelay() const { return minSaveDelay; }
    /// The case is offered once the next level exceeds this.
    int MinLevelForCase() const { return minLevelForCase; }
    const std::string& LocalizationId() const { return localizationId; }
    const std::string& AdsId() const { return adsId; }
    const Platform::AudioClip* OpenedCaseClip() const { return openedCaseClip; }
    const Platform::AudioClip* ButtonClickClip() const { return buttonClickClip; }
    const Platform::AudioClip* DeliveryClip() const { return deliveryClip; }

private:
    SaveLoadSettings saveLoadSettings;
    float maxChestTimer = 3600;
    float minSaveDelay = 5;
    int minLevelForCase = 0;
    std::string localizationId, adsId;
    std::string openedCaseClipName, buttonClickClipName, deliveryClipName;
    const Platform::AudioClip* openedCaseClip = nullptr;
    const Platform::AudioClip* buttonClickClip = nullptr;
    const Platform::AudioClip* deliveryClip = nullptr;
};

} // namespace Veltmoor
