#pragma once
// One skin as authored: its type and id (unique within the type), whether it belongs to the VIP
// benefits, the picture shown in lists and the look itself. Pictures are named in the asset and looked
// up once, by Bind.
#include "game/cosmetics/SkinType.h"
#include "platform/render/TextureId.h"

#include <string>

namespace Veltmoor
{
class SettingsReader;
namespace Platform
{
class TextureStore;
}
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class SkinSettings
{
public:
    virtual ~SkinSettings() = default;

    bool IsVIP() const { return isVIP; }
    ::Veltmoor::Skin::SkinType SkinType() const { return skinType; }
    const std::string& Id() const { return id; }
    Platform::TextureId Icon() const { return icon; }
    Platform::TextureId Skin() const { return skin; }

    /// For tests and tools: the values without an asset.
    void Set(::Veltmoor::Skin::SkinType type, std::string skinId, bool vip = false,
             Platform::TextureId iconTexture = Platform::NoTexture,
             Platform::TextureId look = Platform::NoTexture);

protected:
    /// Reads "id", "isVIP", "icon" and "skin".
    void ReadSkin(const SettingsReader& reader, ::Veltmoor::Skin::SkinType type);
    /// Finds the pictures; an unknown name is a ConfigurationError naming `where`.
    void BindSkin(const Platform::TextureStore& textures, const std::string& where);
    static Platform::TextureId FindTexture(const Platform::TextureStore& textures, const std::string& name,
                                           const std::string& where);

private:
    bool isVIP = false;
    ::Veltmoor::Skin::SkinType skinType = ::Veltmoor::Skin::SkinType::Turret;
    std::string id, iconName, skinName;
    Platform::TextureId icon = Platform::NoTexture;
    Platform::TextureId skin = Platform::NoTexture;
};

} // namespace Veltmoor::Skin
