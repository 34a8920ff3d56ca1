#pragma once
// The coins: one gold disc per face with its worth stamped on it in dark segment digits, so a coin's face
// reads at a glance even when it is small and spinning. Faces of 100 and more get a second rim. Painted at
// CoinLook::Pixels square for a coin CoinLook::Diameter world units across.
#include "platform/core/Color.h"
#include "platform/render/Image.h"
#include "platform/render/TextureId.h"

#include <string>

namespace Veltmoor
{

namespace Platform
{
class TextureStore;
}

class CoinLook
{
public:
    static constexpr float Diameter = 0.5f;
    static constexpr int Pixels = 96;
    static constexpr Platform::Color Fill = Platform::Color::Hex(0xFFCC33);
    static constexpr Platform::Color Shine = Platform::Color::Hex(0xFFF2A8);
    static constexpr Platform::Color Rim = Platform::Color::Hex(0xC98A12);
    static constexpr Platform::Color Digits = Platform::Color::Hex(0x3A2A00);

    /// The coin worth `worth` (1 to 999).
    static Platform::Image Face(int worth);
    /// The texture name of that face: "coin_<worth>".
    static std::string NameOf(int worth);
    /// The face's texture in `textures`: added the first time, found after that (scene reloads share it).
    static Platform::TextureId Texture(Platform::TextureStore& textures, int worth);
};

} // namespace Veltmoor
