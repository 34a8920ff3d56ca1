/*
 * Builds one bonus entry from its settings. Read stores the asset names and creates the strategy
 * at once, while the picture and clip stay unset until Bind finds them by name.
 */
#include "game/bonuses/BonusSettings.h"

#include "game/bonuses/BonusStrategy.h"
#include "game/bonuses/InvulnerabilityBonus.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/render/TextureStore.h"

namespace Veltmoor
{

std::unique_ptr<IBonusStrategy> BonusSettings::MakeStrategy(std::string_view className)
{
    // The match is exact, and most of these names are aliases of BonusStrategy, so a new strategy
    // needs its own line here before settings can name it.
    if (className == "GoldBonus") return std::make_unique<GoldBonus>();
    if (className == "InvulnerabilityBonus") return std::make_unique<InvulnerabilityBonus>();
    if (className == "LaserBonus") return std::make_unique<LaserBonus>();
    if (className == "TripleShotBonus") return std::make_unique<TripleShotBonus>();
    if (className == "MissileStrikeBonus") return std::make_unique<MissileStrikeBonus>();
    if (className == "SmallCannonBonus") return std::make_unique<SmallCannonBonus>();
    if (className == "BlizzardBonus") return std::make_unique<BlizzardBonus>();
    if (className == "SecondTurretBonus") return std::make_unique<SecondTurretBonus>();
    return nullptr;
}

BonusSettings BonusSettings::Read(const SettingsReader& reader)
{
    BonusSettings s;
    s.bonusType = reader.GetEnum("bonusType", BonusType::Gold, BonusType::SecondTurret);
    const SettingsReader strategy = reader.Child("bonusStrategy");
    s.strategyName = strategy.GetString("type");
    // The unique_ptr becomes a shared_ptr here, so copies of the settings share one strategy
    // object.
    s.bonusStrategy = MakeStrategy(s.strategyName);
    // SendEvent calls through the strategy without a check, so an unknown name has to stop the
    // reading here.
    if (!s.bonusStrategy) strategy.Fail("type", "names no bonus strategy: '" + s.strategyName + "'");
    s.skinName = reader.GetString("skin");
    s.pickUpClipName = reader.GetString("pickUpClip");
    return s;
}

void BonusSettings::Bind(const Platform::ClipLibrary& clips, const Platform::TextureStore& textures)
{
    skin = textures.FindByName(skinName);
    // The texture is checked before the clip, so when both names are unknown the error names the
    // texture.
    if (skin == Platform::NoTexture)
        throw ConfigurationError("BonusSettings: no texture named '" + skinName + "'");
    pickUpClip = clips.Find(pickUpClipName);
    if (!pickUpClip) throw ConfigurationError("BonusSettings: no clip named '" + pickUpClipName + "'");
}

} // namespace Veltmoor
