#pragma once
// Binds the shadows service, with the ground's collision box lent to it alone.
#include "game/foundation/Installer.h"

namespace Veltmoor
{

namespace Platform
{
class BoxCollider;
}

class ShadowsInstaller final : public Installer
{
public:
    /// `ground` is the scene's ground box; it must outlive the container.
    explicit ShadowsInstaller(Platform::BoxCollider& ground) : ground(ground) {}

    void Install(Platform::Container& container) override;

private:
    Platform::BoxCollider& ground;
};

} // namespace Veltmoor
