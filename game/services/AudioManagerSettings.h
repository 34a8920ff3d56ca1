#pragma once
// Settings asset of the audio: the music tracks one is picked from at each start, and the fade-in each
// track starts with.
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

class AudioManagerSettings
{
public:
    static constexpr const char* AssetName = "AudioManagerSettings";

    /// Throws ConfigurationError for no track, a negative fade or a volume outside 0..1.
    static AudioManagerSettings Read(const SettingsReader& reader);
    /// Finds the named tracks; throws ConfigurationError naming an unknown one.
    void Bind(const Platform::ClipLibrary& clips);

    const std::vector<const Platform::AudioClip*>& BackgroundMusicClips() const { return musicClips; }
    /// Seconds of the fade-in.
    float IncreaseMusicVolumeTime() const { return increaseMusicVolumeTime; }
    /// 0..1, the music's volume once faded in.
    float MaxMusicVolume() const { return maxMusicVolume; }

    /// For tests: tracks given directly.
    void SetValues(std::vector<const Platform::AudioClip*> clips, float fadeSeconds, float maxVolume)
    {
        musicClips = std::move(clips);
        increaseMusicVolumeTime = fadeSeconds;
        maxMusicVolume = maxVolume;
    }

private:
    std::vector<std::string> musicNames;
    std::vector<const Platform::AudioClip*> musicClips;
    float increaseMusicVolumeTime = 1;
    float maxMusicVolume = 1;
};

} // namespace Veltmoor
