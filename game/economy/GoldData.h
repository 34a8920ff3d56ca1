#pragma once
// One coin face as the coin settings describe it: its worth, the sprite a coin of that face shows and the
// colour of the label that floats up when one is collected.
#include "game/balance/GoldType.h"
#include "platform/core/Color.h"
#include "platform/render/TextureId.h"

namespace Veltmoor
{

class GoldData
{
public:
    GoldData() = default;
    GoldData(::Veltmoor::GoldType goldType, Platform::TextureId skin, Platform::Color denominationColor)
        : goldType(goldType), skin(skin), denominationColor(denominationColor)
    {
    }

    ::Veltmoor::GoldType GoldType() const { return goldType; }
    /// The worth in gold: the face's number.
    int Worth() const { return static_cast<int>(goldType); }
    Platform::TextureId Skin() const { return skin; }
    void SetSkin(Platform::TextureId texture) { skin = texture; }
    Platform::Color DenominationColor() const { return denominationColor; }

private:
    ::Veltmoor::GoldType goldType = ::Veltmoor::GoldType::one;
    Platform::TextureId skin = Platform::NoTexture;
    Platform::Color denominationColor = Platform::Color::White();
};

} // namespace Veltmoor
