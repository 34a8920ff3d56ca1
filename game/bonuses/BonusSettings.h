#pragma once
// One bonus as a pickup: its kind, the strategy that sends its event, its picture and its pickup clip.
// The strategy is stored by its class name ({"type": "TripleShotBonus"}), so any strategy fits any entry.
#include "game/bonuses/IBonusStrategy.h"
#include "game/foundation/BonusType.h"
#include "platform/render/TextureId.h"

#include <memory>
#include <string>

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
class ClipLibrary;
class TextureStore;
} // namespace Platform

class SettingsReader;

class BonusSettings
{
public:
    /// Throws ConfigurationError for a missing field or a strategy class that does not exist.
    static BonusSettings Read(const SettingsReader& reader);
    /// The strategy of that class name, or nullptr for an unknown name.
    static std::unique_ptr<IBonusStrategy> MakeStrategy(std::string_view className);
    /// Finds the picture and the clip by name; throws ConfigurationError for an unknown name.
    void Bind(const Platform::ClipLibrary& clips, const Platform::TextureStore& textures);

    void SendEvent() const { bonusStrategy->SendEvent(); }

    BonusType bonusType = BonusType::Gold;
    std::shared_ptr<const IBonusStrategy> bonusStrategy;
    std::string strategyName;
    std::string skinName;
    Platform::TextureId skin = Platform::NoTexture;
    std::string pickUpClipName;
    const Platform::AudioClip* pickUpClip = nullptr;
};

} // namespace Veltmoor
