#pragma once
// Settings asset of the customer: the advertisement placements of the free packs, the sound of a grant and
// the file of the purchase record.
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

class CustomerSettings
{
public:
    static constexpr const char* AssetName = "CustomerSettings";

    /// Reads the asset; throws ConfigurationError naming the field that is missing or wrong.
    static CustomerSettings Read(const SettingsReader& reader);
    /// Finds the named clip; throws ConfigurationError naming an unknown one.
    void Bind(const Platform::ClipLibrary& clips);

    const std::string& AdLifeId() const { return adLifeId; }
    const std::string& AdGemsId() const { return adGemsId; }
    const Platform::AudioClip* BuyClip() const { return buyClip; }
    const ::Veltmoor::SaveLoadSettings& SaveLoadSettings() const { return saveLoadSettings; }

private:
    std::string adLifeId, adGemsId, buyClipName;
    const Platform::AudioClip* buyClip = nullptr;
    ::Veltmoor::SaveLoadSettings saveLoadSettings;
};

} // namespace Veltmoor
