#pragma once
// Settings asset of the bonus box: its bounces, health and shield, the hit glow, the picture per health
// and the clips of its breaking.
#include "game/enemies/HitableType.h"
#include "game/foundation/MinMax.h"
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/TextureId.h"

#include <string>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
class ClipLibrary;
class TextureStore;
} // namespace Platform

class SettingsReader;

class BonusBoxSettings
{
public:
    static constexpr const char* AssetName = "BonusBoxSettings";

    struct BoxViewState
    {
        int health = 0;
        std::string skinName;
        Platform::TextureId skin = Platform::NoTexture;
    };

    /// Throws ConfigurationError naming a missing or mistyped field, or an empty list.
    static BonusBoxSettings Read(const SettingsReader& reader);
    /// Finds the clips and the skins by name; throws ConfigurationError for an unknown name.
    void Bind(const Platform::ClipLibrary& clips, const Platform::TextureStore& textures);

    /// Walking from the last entry to the first, the skin of the first whose threshold is at least
    /// `health`; entry 0's when none is.
    Platform::TextureId GetBoxViewState(int health) const;

    HitableType hitableType = HitableType::BonusBox;
    Platform::Vector3 incrementChangeSize;
    MinMax leftRightBounceByWall, upDownBounceByWall, leftRightBounceByFloor, upBounceByFloor;
    int maxHealth = 0;
    int minHealthForShaking = 0;
    float shieldTime = 0;
    float rotationForce = 0;
    float effectTime = 0;
    float delayBetweenEffects = 0;
    Platform::Color effectColor;
    std::vector<BoxViewState> boxViewStates;
    std::vector<std::string> deadClipNames;
    std::vector<const Platform::AudioClip*> deadClips;
};

} // namespace Veltmoor
