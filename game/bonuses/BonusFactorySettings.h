#pragma once
// Settings asset of the bonus choice: the pickup template and one entry per drop-chance row, in row order.
#include "game/bonuses/BonusSettings.h"

#include <string>
#include <vector>

namespace Veltmoor
{

class BonusFactorySettings
{
public:
    static constexpr const char* AssetName = "BonusFactorySettings";

    /// Throws ConfigurationError naming a missing field; `bonuses` needs at least one entry.
    static BonusFactorySettings Read(const SettingsReader& reader);
    void Bind(const Platform::ClipLibrary& clips, const Platform::TextureStore& textures);

    std::string bonusAsset;
    std::vector<BonusSettings> bonuses;
};

} // namespace Veltmoor
