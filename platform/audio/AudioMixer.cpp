/*
 * Holds a tree of volume groups in decibels and works out the linear gain of each. Exposed
 * parameters are names for groups: SetFloat and FadeTo look the group up and pass on to
 * SetVolumeDb and FadeGroupTo. A fade moves only when Update is called, and changed_ is invoked
 * after a level is set or a fade has stepped.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"

#include <cmath>

namespace Veltmoor::Platform
{

AudioMixer::AudioMixer()
{
    Group master;
    master.name = "Master";
    groups_.push_back(std::move(master));
    // A group's id is its index in groups_, so the order of these calls decides which group the
    // Music and Sounds ids reach.
    AddGroup("Music", Master);
    AddGroup("Sounds", Master);
    ExposeVolume(Master, "MasterVolume");
    ExposeVolume(Music, "MusicVolume");
    ExposeVolume(Sounds, "SoundsVolume");
}

MixerGroupId AudioMixer::AddGroup(const std::string& name, MixerGroupId parent)
{
    // The parent has to exist already, so an added group's parent link points to a lower index and
    // cannot form a loop in Gain's walk.
    if (FindGroup(name) >= 0 || !IsGroup(parent))
    {
        Log::Warning("AudioMixer: group '", name, "' refused (name taken or parent ", parent, " unknown)");
        return -1;
    }
    Group g;
    g.name = name;
    g.parent = parent;
    groups_.push_back(std::move(g));
    return static_cast<MixerGroupId>(groups_.size() - 1);
}

MixerGroupId AudioMixer::FindGroup(const std::string& name) const
{
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<MixerGroupId>(i);
    return -1;
}

const std::string& AudioMixer::GroupName(MixerGroupId group) const
{
    static const std::string none;
    return IsGroup(group) ? groups_[static_cast<std::size_t>(group)].name : none;
}

bool AudioMixer::ExposeVolume(MixerGroupId group, const std::string& parameter)
{
    const auto it = parameters_.find(parameter);
    // Repeating the same pairing is accepted, but a name cannot be moved to another group. One
    // group may have several names.
    if (!IsGroup(group) || (it != parameters_.end() && it->second != group))
    {
        Log::Warning("AudioMixer: parameter '", parameter, "' refused for group ", group);
        return false;
    }
    parameters_[parameter] = group;
    return true;
}

MixerGroupId AudioMixer::GroupOf(const std::string& parameter, const char* action) const
{
    const auto it = parameters_.find(parameter);
    if (it != parameters_.end()) return it->second;
    // GetFloat passes a null action, so asking for an unknown name stays quiet while trying to
    // change it warns.
    if (action) Log::Warning("AudioMixer: ", action, " refused: no exposed parameter '", parameter, "'");
    return -1;
}

bool AudioMixer::SetFloat(const std::string& parameter, float db)
{
    const MixerGroupId group = GroupOf(parameter, "SetFloat");
    if (group < 0) return false;
    if (std::isnan(db))
    {
        Log::Warning("AudioMixer: SetFloat('", parameter, "') refused: not a number");
        return false;
    }
    SetVolumeDb(group, db);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& db) const
{
    const MixerGroupId group = GroupOf(parameter, nullptr);
    if (group < 0) return false;
    db = groups_[static_cast<std::size_t>(group)].db;
    return true;
}

float AudioMixer::VolumeDb(MixerGroupId group) const
{
    return IsGroup(group) ? groups_[static_cast<std::size_t>(group)].db : SilenceDb;
}

void AudioMixer::SetVolumeDb(MixerGroupId group, float db)
{
    if (!IsGroup(group) || std::isnan(db)) return;
    Group& g = groups_[static_cast<std::size_t>(group)];
    g.db = Mathf::Clamp(db, SilenceDb, MaxDb);
    // A level set directly ends a running fade, which would otherwise overwrite it at the next
    // Update.
    g.fading = false;
    changed_.Invoke();
}

bool AudioMixer::FadeTo(const std::string& parameter, float targetDb, float seconds)
{
    const MixerGroupId group = GroupOf(parameter, "FadeTo");
    if (group < 0 || std::isnan(targetDb)) return false;
    FadeGroupTo(group, targetDb, seconds);
    return true;
}

void AudioMixer::FadeGroupTo(MixerGroupId group, float targetDb, float seconds)
{
    if (!IsGroup(group) || std::isnan(targetDb)) return;
    // Written as a negation so that NaN, like zero or a negative time, sets the level at once;
    // Update can then divide by duration.
    if (!(seconds > 0))
    {
        SetVolumeDb(group, targetDb);
        return;
    }
    Group& g = groups_[static_cast<std::size_t>(group)];
    g.toDb = Mathf::Clamp(targetDb, SilenceDb, MaxDb);
    // Starts from the current level even in mid-fade, so a new fade does not jump.
    g.fromGain = DbToLinear(g.db);
    g.toGain = DbToLinear(g.toDb);
    g.duration = seconds;
    g.elapsed = 0;
    g.fading = true;
}

bool AudioMixer::IsFading(MixerGroupId group) const
{
    return IsGroup(group) && groups_[static_cast<std::size_t>(group)].fading;
}

float AudioMixer::Gain(MixerGroupId group) const
{
    float gain = 1;
    // Levels multiply up through the parents: a group at -6 dB under a parent at -6 dB gives about
    // 0.5 times 0.5, or 0.25. A silent group on the way makes the result 0.
    for (MixerGroupId g = group; IsGroup(g); g = groups_[static_cast<std::size_t>(g)].parent)
        gain *= DbToLinear(groups_[static_cast<std::size_t>(g)].db);
    // For an unknown group the loop does not run and gain is still 1, so silence is returned
    // explicitly.
    return IsGroup(group) ? gain : 0.0f;
}

void AudioMixer::Update(float unscaledSeconds)
{
    bool changed = false;
    for (Group& g : groups_)
    {
        if (!g.fading) continue;
        // Negative time counts as zero, so a fade cannot run backwards.
        g.elapsed += std::max(0.0f, unscaledSeconds);
        const float t = Mathf::Clamp01(g.elapsed / g.duration);
        // The blend is made in linear gain, not in decibels: halfway from gain 1 to 0 is 0.5,
        // about -6 dB. The last step takes toDb itself, so rounding cannot leave the level
        // slightly off.
        g.db = t >= 1 ? g.toDb : LinearToDb(Mathf::Lerp(g.fromGain, g.toGain, t));
        g.fading = t < 1;
        changed = true;
    }
    // One notice for the whole step, however many groups moved.
    if (changed) changed_.Invoke();
}

float AudioMixer::DbToLinear(float db)
{
    // At SilenceDb or below, and for NaN, the gain is exactly 0 instead of a tiny remainder.
    if (!(db > SilenceDb)) return 0;
    return std::pow(10.0f, std::min(db, MaxDb) / 20.0f);
}

float AudioMixer::LinearToDb(float linear)
{
    // The logarithm has no finite value for zero and none at all for negatives, so both give
    // SilenceDb, as does NaN.
    if (!(linear > 0)) return SilenceDb;
    return Mathf::Clamp(20.0f * std::log10(linear), SilenceDb, MaxDb);
}

} // namespace Veltmoor::Platform
