#pragma once
// The game camera and half the screen's extent in world units, the screen centre at the origin. Built
// once by the scene installer.
namespace Veltmoor
{

namespace Platform
{
class Camera;
}

class GameCameraData
{
public:
    GameCameraData() = default;
    /// `halfScreenHeight` is the camera's orthographic size, `halfScreenWidth` aspect × that size.
    GameCameraData(Platform::Camera* gameCamera, float halfScreenWidth, float halfScreenHeight)
        : gameCamera(gameCamera), halfScreenWidth(halfScreenWidth), halfScreenHeight(halfScreenHeight)
    {
    }

    /// Not owned; lives as long as the scene.
    Platform::Camera* GameCamera() const { return gameCamera; }
    float HalfScreenWidth() const { return halfScreenWidth; }
    float HalfScreenHeight() const { return halfScreenHeight; }

private:
    Platform::Camera* gameCamera = nullptr;
    float halfScreenWidth = 0.0f;
    float halfScreenHeight = 0.0f;
};

} // namespace Veltmoor
