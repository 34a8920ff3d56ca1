#pragma once
// Names an image in the TextureStore. 0 means "no texture": it draws as plain white.
#include <cstdint>

namespace Veltmoor::Platform
{

using TextureId = std::uint32_t;
inline constexpr TextureId NoTexture = 0;

} // namespace Veltmoor::Platform
