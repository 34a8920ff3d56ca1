#pragma once
// Settings asset of the triple shot: how often its extra volley comes.
namespace Veltmoor
{

class SettingsReader;

class TripleShotSettings
{
public:
    static constexpr const char* AssetName = "TripleShotSettings";
    static TripleShotSettings Read(const SettingsReader& reader);

    /// Volleys per second, above 0.
    float shellsPerSecond = 1;
};

} // namespace Veltmoor
