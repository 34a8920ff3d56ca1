#pragma once
// Tuning of the level's gold (data/settings/GoldHolderSettings.json): how fast coins fly, the boss coin
// shower, the lost-level offer and its sounds. Clip names are looked up once, by Bind.
#include <string>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
class ClipLibrary;
} // namespace Platform

class SettingsReader;

class GoldHolderSettings
{
public:
    static constexpr const char* AssetName = "GoldHolderSettings";

    /// Reads every field below by its name; a speed or time that is negative, a count or multiplier below
    /// 1, or an empty placement is a ConfigurationError naming the field.
    static GoldHolderSettings Read(const SettingsReader& reader);
    /// Finds the clips; an unknown name is a ConfigurationError naming it.
    void Bind(const Platform::ClipLibrary& clips);

    /// World units per second of a collected coin on its way to the gold counter.
    float speedToGoldContainer = 12.0f;
    /// World units per second of coins pulled to the turret (end of a won level, boss coin shower).
    float speedToPlayer = 9.0f;
    int fakeGoldCount = 12;
    /// Seconds the shower's coins lie before they are pulled to the turret.
    float fakeGoldTime = 1.0f;
    int bonusGoldMultiplier = 3;
    const Platform::AudioClip* pickUpGoldClip = nullptr;
    const Platform::AudioClip* demandedGoldClip = nullptr;
    /// One of them plays when the lost-level offer opens.
    std::vector<const Platform::AudioClip*> showClips;
    /// Rewarded-advertisement placement of the lost-level offer.
    std::string adsId = "lost_level_gold";

private:
    std::string pickUpName, demandedName;
    std::vector<std::string> showNames;
};

} // namespace Veltmoor
