#pragma once
// One row of the zombie size table: the size, the scale a zombie of it gets, its settings and its skin.
#include "game/enemies/ZombieSettings.h"
#include "game/foundation/ZombieSizeType.h"
#include "platform/core/Vector3.h"
#include "platform/render/TextureId.h"

#include <string>

namespace Veltmoor
{

class ZombieTypeData
{
public:
    ZombieTypeData() = default;
    ZombieTypeData(::Veltmoor::ZombieSizeType sizeType, Platform::Vector3 size, ZombieSettings settings,
                   Platform::TextureId skin, std::string skinName = {})
        : sizeType(sizeType), size(size), settings(std::move(settings)), skin(skin),
          skinName(std::move(skinName))
    {
    }

    ::Veltmoor::ZombieSizeType SizeType() const { return sizeType; }
    /// The zombie's local scale.
    Platform::Vector3 Size() const { return size; }
    const ZombieSettings& Settings() const { return settings; }
    ZombieSettings& MutableSettings() { return settings; }
    /// The skin texture, NoTexture until bound.
    Platform::TextureId Skin() const { return skin; }
    /// The texture name the asset gives for the skin.
    const std::string& SkinName() const { return skinName; }
    void SetSkin(Platform::TextureId texture) { skin = texture; }

private:
    ::Veltmoor::ZombieSizeType sizeType = ::Veltmoor::ZombieSizeType::Size1;
    Platform::Vector3 size{1.0f, 1.0f, 1.0f};
    ZombieSettings settings;
    Platform::TextureId skin = Platform::NoTexture;
    std::string skinName;
};

} // namespace Veltmoor
