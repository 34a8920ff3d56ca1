#pragma once
// Names one skin: its type and its id.
#include "game/cosmetics/SkinType.h"

#include <string>

namespace Veltmoor::Skin
{

struct SkinDataPack
{
    ::Veltmoor::Skin::SkinType skinType = ::Veltmoor::Skin::SkinType::Turret;
    std::string id;
};

} // namespace Veltmoor::Skin
