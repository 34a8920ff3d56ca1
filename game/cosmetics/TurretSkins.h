#pragma once
// Dresses the player's turret: builds the current turret skin's template at start, and a chosen one on
// demand.
#include "platform/di/IInitializable.h"

#include <tuple>

namespace Veltmoor
{
class TurretHolder;
}

namespace Veltmoor::Skin
{

class SkinSettings;
class Skins;

class TurretSkins final : public Platform::IInitializable
{
public:
    using Dependencies = std::tuple<Skins&, TurretHolder&>;
    /// Both must outlive this.
    TurretSkins(Skins& skins, TurretHolder& turretHolder) : skins(skins), turretHolder(turretHolder) {}

    void Initialize() override;
    /// Builds the skin's turret and makes it current; a skin without a turret template is ignored.
    void ChangeSkin(const SkinSettings& skin);
    int GetSkinsCount() const;

private:
    Skins& skins;
    TurretHolder& turretHolder;
};

} // namespace Veltmoor::Skin
