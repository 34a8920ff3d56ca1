#pragma once
// A four-pointed sparkle with a soft halo, white so particles tint it: the stars of purchases and
// rewards on the UI.
#include "platform/render/TextureId.h"

namespace Veltmoor
{

namespace Platform
{
class TextureStore;
}

class StarTexture
{
public:
    static constexpr const char* Name = "ui_star";

    /// The star in `textures`, painted and added the first time it is asked for.
    static Platform::TextureId Get(Platform::TextureStore& textures);
};

} // namespace Veltmoor
