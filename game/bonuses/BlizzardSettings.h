#pragma once
// Settings asset of the blizzard: the snow, how long it freezes, the strip along the bottom it leaves
// out, and its two clips.
#include <string>

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
class ClipLibrary;
} // namespace Platform

class SettingsReader;

class BlizzardSettings
{
public:
    static constexpr const char* AssetName = "BlizzardSettings";
    /// Throws ConfigurationError naming a missing field, a time that is not positive or a percentage
    /// outside 0…100.
    static BlizzardSettings Read(const SettingsReader& reader);
    /// Finds the clips by name; throws ConfigurationError for an unknown one.
    void Bind(const Platform::ClipLibrary& clips);

    std::string snowParticles; ///< template of the snow
    float freezeTime = 1;      ///< seconds
    float percentFromFloor = 0;
    std::string startBlizzardClipName, endBlizzardClipName;
    const Platform::AudioClip* startBlizzardClip = nullptr;
    const Platform::AudioClip* endBlizzardClip = nullptr;
};

} // namespace Veltmoor
