#pragma once
// Binds the game scene's own references: the screen extent built from the game camera. The scene objects
// that later features place (player, turret holder, backgrounds, tutorial) are bound here as they appear.
#include "game/foundation/GameCameraData.h"
#include "game/foundation/Installer.h"

namespace Veltmoor
{

namespace Platform
{
class Camera;
}

class SceneInstaller final : public Installer
{
public:
    /// `gameCamera` is the scene's camera; it must outlive the container.
    explicit SceneInstaller(Platform::Camera& gameCamera);

    /// Binds GameCameraData: half height = orthographic size, half width = aspect × that.
    void Install(Platform::Container& container) override;

    const ::Veltmoor::GameCameraData& GameCameraData() const { return gameCameraData; }

private:
    ::Veltmoor::GameCameraData gameCameraData;
};

} // namespace Veltmoor
