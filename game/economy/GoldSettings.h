#pragma once
// The coin faces (data/settings/GoldSettings.json): for each worth, the sprite of its coins and the colour
// of its floating label. The asset lists all eight faces; sprite names are looked up once, by Bind.
#include "game/economy/GoldData.h"

#include <string>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class TextureStore;
}

class SettingsReader;

class GoldSettings
{
public:
    static constexpr const char* AssetName = "GoldSettings";

    GoldSettings() = default;
    /// For tests and tools: the faces with their textures already found.
    explicit GoldSettings(std::vector<GoldData> goldData) : goldData(std::move(goldData)) {}

    /// Reads "goldData": a list of {goldType (the worth), skin (a texture name), denominationColor}. A
    /// worth that is no face, a face listed twice or one missing is a ConfigurationError naming it.
    static GoldSettings Read(const SettingsReader& reader);
    /// Finds every skin in `textures`; an unknown name is a ConfigurationError naming it.
    void Bind(const Platform::TextureStore& textures);

    const std::vector<GoldData>& Data() const { return goldData; }
    /// The first entry of that face, or nullptr.
    const GoldData* GetGoldData(GoldType goldType) const;

private:
    std::vector<GoldData> goldData;
    std::vector<std::string> skinNames; // parallel to goldData until Bind
};

} // namespace Veltmoor
