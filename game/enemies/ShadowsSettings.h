#pragma once
// How ground shadows fade: gone at `minDistance` above the ground, `maxOpacity` (0..255) on it.
namespace Veltmoor
{

class SettingsReader;

class ShadowsSettings
{
public:
    static constexpr const char* AssetName = "ShadowsSettings";

    ShadowsSettings() = default;
    ShadowsSettings(float minDistance, float maxOpacity) : minDistance(minDistance), maxOpacity(maxOpacity) {}

    /// Reads the asset; a missing field, a non-positive minDistance or an opacity outside 0..255 is a
    /// ConfigurationError naming it.
    static ShadowsSettings Read(const SettingsReader& reader);

    /// World units.
    float MinDistance() const { return minDistance; }
    float MaxOpacity() const { return maxOpacity; }

    /// The alpha (0..1) of a shadow `height` world units below its body: full opacity on the ground line,
    /// none from minDistance up. Clamped, so a body high above (or a bad distance) never gives a negative
    /// or over-full alpha.
    float AlphaAt(float height) const;

private:
    float minDistance = 1.0f;
    float maxOpacity = 255.0f;
};

} // namespace Veltmoor
