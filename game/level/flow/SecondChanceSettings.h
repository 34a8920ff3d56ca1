#pragma once
// Settings asset of the second chance: the advertisement window, the window's animation names, the
// pack a life is bought with, the offer's placement, vibration and sounds.
#include "game/balance/PackId.h"
#include "game/foundation/events/InvulnerabilityEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Veltmoor
{

class SettingsReader;

namespace Platform
{
class AudioClip;
class ClipLibrary;
} // namespace Platform

class SecondChanceSettings
{
public:
    static constexpr const char* AssetName = "SecondChanceSettings";

    struct ControllerSettings
    {
        float timeAccessToAds = 5; // seconds of real time the advertisement option stays
    };

    struct ViewSettings
    {
        std::string defaultAnimName, usingSecondChanceAnimName, loseAdsLifeTrigger, loseAdsTrigger,
            hideAdsTrigger, endTrigger, useSecondChanceTrigger;

        const std::string& DefaultAnimName() const { return defaultAnimName; }
        const std::string& UsingSecondChanceAnimName() const { return usingSecondChanceAnimName; }
        const std::string& LoseAdsLifeTrigger() const { return loseAdsLifeTrigger; }
        const std::string& lLoseAdsTrigger() const { return loseAdsTrigger; }
        const std::string& HideAdsTrigger() const { return hideAdsTrigger; }
        const std::string& EndTrigger() const { return endTrigger; }
        const std::string& UseSecondChanceTrigger() const { return useSecondChanceTrigger; }
    };

    /// Reads the asset; throws ConfigurationError naming the field that is missing or wrong.
    static SecondChanceSettings Read(const SettingsReader& reader);
    /// Finds the named clips; throws ConfigurationError naming an unknown one.
    void Bind(const Platform::ClipLibrary& clips);

    PackId LifePack() const { return lifePack; }
    const ControllerSettings& Controller() const { return controllerSettings; }
    const ViewSettings& View() const { return viewSettings; }
    const std::string& AdsId() const { return adsId; }
    std::int64_t Duration() const { return duration; }
    int Amplitude() const { return amplitude; }
    const Platform::AudioClip* LoseAudioClip() const { return loseAudioClip; }
    const std::vector<const Platform::AudioClip*>& ZombieLaughClips() const { return zombieLaughClips; }

    /// Makes the steps of untouchability a revived turret gets, fresh for each revival; the scene supplies
    /// it, since the steps are the player's own classes. Without one the revived turret is simply alive.
    using InvulnerabilityMaker = std::function<InvulnerabilityQueue()>;
    void SetInvulnerability(InvulnerabilityMaker maker) { invulnerability = std::move(maker); }
    InvulnerabilityQueue Invulnerability() const
    {
        return invulnerability ? invulnerability() : InvulnerabilityQueue{};
    }

private:
    PackId lifePack = PackId::LifeSmall;
    ControllerSettings controllerSettings;
    ViewSettings viewSettings;
    std::string adsId;
    std::int64_t duration = 0;
    int amplitude = 0;
    std::string loseClipName;
    std::vector<std::string> laughClipNames;
    const Platform::AudioClip* loseAudioClip = nullptr;
    std::vector<const Platform::AudioClip*> zombieLaughClips;
    InvulnerabilityMaker invulnerability;
};

} // namespace Veltmoor
