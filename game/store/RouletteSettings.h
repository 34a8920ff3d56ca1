#pragma once
// Settings asset of the roulette: the sound of its payment.
#include <string>

namespace Veltmoor
{

class SettingsReader;

namespace Platform
{
class AudioClip;
class ClipLibrary;
} // namespace Platform

class RouletteSettings
{
public:
    static constexpr const char* AssetName = "RouletteSettings";

    /// Reads the asset; throws ConfigurationError naming the field that is missing or wrong.
    static RouletteSettings Read(const SettingsReader& reader);
    /// Finds the named clip; throws ConfigurationError naming an unknown one.
    void Bind(const Platform::ClipLibrary& clips);

    const Platform::AudioClip* GetBonusClip() const { return getBonusClip; }

private:
    std::string getBonusClipName;
    const Platform::AudioClip* getBonusClip = nullptr;
};

} // namespace Veltmoor
