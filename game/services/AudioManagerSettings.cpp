/*
 * Turns the audio settings asset into checked values in two steps. Read takes the track names and
 * numbers from the asset, and Bind then looks the names up in the clip library. An object that has
 * only been read has names but no clips yet.
 */
#include "game/services/AudioManagerSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "platform/audio/ClipLibrary.h"

namespace Veltmoor
{

AudioManagerSettings AudioManagerSettings::Read(const SettingsReader& reader)
{
    AudioManagerSettings s;
    for (const SettingsReader& clip : reader.Elements("backgroundMusicClips"))
        s.musicNames.push_back(clip.GetString("name"));
    if (s.musicNames.empty()) reader.Fail("backgroundMusicClips", "needs at least one track");
    s.increaseMusicVolumeTime = reader.GetFloat("increaseMusicVolumeTime");
    // The negated comparison also refuses NaN, for which >= is false; a fade of 0 passes.
    if (!(s.increaseMusicVolumeTime >= 0)) reader.Fail("increaseMusicVolumeTime", "must not be negative");
    s.maxMusicVolume = reader.GetFloat("maxMusicVolume");
    if (!(s.maxMusicVolume >= 0 && s.maxMusicVolume <= 1)) reader.Fail("maxMusicVolume", "must lie in 0..1");
    return s;
}

void AudioManagerSettings::Bind(const Platform::ClipLibrary& clips)
{
    // Starting from empty keeps a second Bind from listing every track twice.
    musicClips.clear();
    for (const std::string& name : musicNames)
    {
        const Platform::AudioClip* clip = clips.Contains(name) ? clips.Find(name) : nullptr;
        if (!clip)
            throw ConfigurationError("AudioManagerSettings backgroundMusicClips names no sound: \"" + name +
                                     "\"");
        musicClips.push_back(clip);
    }
}

} // namespace Veltmoor
