#pragma once
// Which turret template a turret skin builds.
#include <string>

namespace Veltmoor::Skin
{

struct PlayerSkinSettings
{
    std::string id;
    std::string turretAsset;
    const std::string& Id() const { return id; }
    const std::string& TurretAsset() const { return turretAsset; }
};

} // namespace Veltmoor::Skin
