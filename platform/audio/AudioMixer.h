#pragma once
// Mixer groups that sounds are routed through, each with a "Volume" in decibels reachable by an exposed
// parameter name, and fades of those volumes over real time. A group's gain includes its parents'.
#include "platform/core/Event.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Veltmoor::Platform
{

using MixerGroupId = int;

class AudioMixer
{
public:
    /// At or below this the group is silent (a gain of exactly 0).
    static constexpr float SilenceDb = -80.0f;
    static constexpr float MaxDb = 20.0f;
    /// The groups every mixer starts with: Music and Sounds both feed Master.
    static constexpr MixerGroupId Master = 0;
    static constexpr MixerGroupId Music = 1;
    static constexpr MixerGroupId Sounds = 2;

    /// Creates Master, Music and Sounds at 0 dB, exposed as "MasterVolume", "MusicVolume", "SoundsVolume".
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Adds a group at 0 dB feeding `parent`; a taken name or an unknown parent is refused (-1, warning).
    MixerGroupId AddGroup(const std::string& name, MixerGroupId parent = Master);
    /// The group called `name`, or -1.
    MixerGroupId FindGroup(const std::string& name) const;
    bool IsGroup(MixerGroupId group) const { return group >= 0 && group < static_cast<int>(groups_.size()); }
    int GroupCount() const { return static_cast<int>(groups_.size()); }
    /// Empty for an unknown group.
    const std::string& GroupName(MixerGroupId group) const;

    /// Makes the group's volume reachable as `parameter`; one group may have several names. A name taken
    /// by another group or an unknown group is refused (false, warning).
    bool ExposeVolume(MixerGroupId group, const std::string& parameter);

    /// Sets an exposed volume in dB, clamped to SilenceDb..MaxDb, and stops its fade. Refused (false,
    /// warning) for an unknown name or a value that is not a number.
    bool SetFloat(const std::string& parameter, float db);
    /// Reads an exposed volume in dB into `db`; false (and `db` untouched) for an unknown name.
    bool GetFloat(const std::string& parameter, float& db) const;
    /// The group's own volume in dB (SilenceDb for an unknown group).
    float VolumeDb(MixerGroupId group) const;
    void SetVolumeDb(MixerGroupId group, float db);

    /// Moves the volume to `targetDb` over `seconds` of real time, evenly in linear gain so a fade from
    /// silence is heard from its start. A fade of 0 seconds or less sets it at once. Replaces a running
    /// fade of the same group; refused like SetFloat.
    bool FadeTo(const std::string& parameter, float targetDb, float seconds);
    void FadeGroupTo(MixerGroupId group, float targetDb, float seconds);
    bool IsFading(MixerGroupId group) const;

    /// Linear gain of the group multiplied by its parents' gains, 0..10.
    float Gain(MixerGroupId group) const;

    /// Advances the fades by real seconds. Called by the audio system each frame.
    void Update(float unscaledSeconds);
    /// Raised after any volume changed (set or faded), so playing sounds can follow.
    Event<>& OnChanged() { return changed_; }

    /// 0 dB is 1; SilenceDb and below are exactly 0.
    static float DbToLinear(float db);
    /// The inverse, with 0 (and below) mapped to SilenceDb.
    static float LinearToDb(float linear);

private:
    struct Group
    {
        std::string name;
        MixerGroupId parent = -1;
        float db = 0;
        bool fading = false;
        float fromGain = 0;
        float toGain = 0;
        float toDb = 0;
        float duration = 0;
        float elapsed = 0;
    };
    MixerGroupId GroupOf(const std::string& parameter, const char* action) const;

    std::vector<Group> groups_;
    std::unordered_map<std::string, MixerGroupId> parameters_;
    Event<> changed_;
};

} // namespace Veltmoor::Platform
