/*
 * Loads the box's settings in two passes and picks its picture by health. Read takes plain values
 * and names and leaves the skins at NoTexture; Bind then turns the names into clips and textures,
 * so it must run before GetBoxViewState can give a real picture.
 */
#include "game/bonuses/BonusBoxSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"
#include "platform/render/TextureStore.h"

namespace Veltmoor
{

BonusBoxSettings BonusBoxSettings::Read(const SettingsReader& reader)
{
    BonusBoxSettings s;
    s.hitableType = reader.GetEnum("hitableType", HitableType::Player, HitableType::BonusBox);
    s.incrementChangeSize = SettingsValues::GetVector3(reader, "incrementChangeSize");
    s.leftRightBounceByWall = reader.GetMinMax("leftRightBounceByWall");
    s.upDownBounceByWall = reader.GetMinMax("upDownBounceByWall");
    s.leftRightBounceByFloor = reader.GetMinMax("leftRightBounceByFloor");
    s.upBounceByFloor = reader.GetMinMax("upBounceByFloor");
    s.maxHealth = reader.GetInt("maxHealth");
    // Zero is allowed: such a box breaks on its first hit, as its health then drops to -1.
    if (s.maxHealth < 0) reader.Fail("maxHealth", "must not be negative");
    s.minHealthForShaking = reader.GetInt("minHealthForShaking");
    s.shieldTime = reader.GetFloat("shieldTime");
    s.rotationForce = reader.GetFloat("rotationForce");
    s.effectTime = reader.GetFloat("effectTime");
    s.delayBetweenEffects = reader.GetFloat("delayBetweenEffects");
    s.effectColor = SettingsValues::GetColor(reader, "effectColor");
    for (const SettingsReader& state : reader.Elements("boxViewStates"))
        s.boxViewStates.push_back({state.GetInt("health"), state.GetString("skin"), Platform::NoTexture});
    // GetBoxViewState falls back to front(), which needs at least one entry.
    if (s.boxViewStates.empty()) reader.Fail("boxViewStates", "needs at least one entry");
    s.deadClipNames = SettingsValues::GetNames(reader, "deadClips");
    return s;
}

void BonusBoxSettings::Bind(const Platform::ClipLibrary& clips, const Platform::TextureStore& textures)
{
    deadClips = SettingsValues::FindClips(clips, deadClipNames, "BonusBoxSettings.deadClips");
    for (BoxViewState& state : boxViewStates)
    {
        state.skin = textures.FindByName(state.skinName);
        if (state.skin == Platform::NoTexture)
            throw ConfigurationError("BonusBoxSettings.boxViewStates: no texture named '" + state.skinName +
                                     "'");
    }
}

Platform::TextureId BonusBoxSettings::GetBoxViewState(int health) const
{
    // With thresholds 3, 2, 1, health 2 skips the 1 and takes the 2; health 5 passes them all and
    // falls back to the first entry; health -1 takes the last. Keep the entries in descending
    // order, or a high threshold near the end hides the ones before it.
    for (auto it = boxViewStates.rbegin(); it != boxViewStates.rend(); ++it)
        if (it->health >= health) return it->skin;
    return boxViewStates.front().skin;
}

} // namespace Veltmoor
