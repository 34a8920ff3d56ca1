#pragma once
// Dresses the player's shells: the current shell skin's picture goes into the shell settings at start and
// when a skin is chosen, so every shell fired afterwards shows it.
#include "platform/di/IInitializable.h"

#include <tuple>

namespace Veltmoor
{
class PlayerShellSettings;
}

namespace Veltmoor::Skin
{

class SkinSettings;
class Skins;

class ShellSkins final : public Platform::IInitializable
{
public:
    using Dependencies = std::tuple<PlayerShellSettings&, Skins&>;
    /// Both must outlive this.
    ShellSkins(PlayerShellSettings& shellSettings, Skins& skins) : shellSettings(shellSettings), skins(skins)
    {
    }

    void Initialize() override;
    void ChangeSkin(const SkinSettings& skin);
    int GetSkinsCount() const;

private:
    PlayerShellSettings& shellSettings;
    Skins& skins;
};

} // namespace Veltmoor::Skin
