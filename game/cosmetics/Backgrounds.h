#pragma once
// The picture behind the playfield: a far layer and a near layer, each stretched over the whole screen.
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{
class GameCameraData;
namespace Platform
{
class SpriteRenderer;
}
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class BackgroundSkinSettings;

class Backgrounds final : public Platform::Component
{
public:
    /// Editor references: the two layers' renderers.
    void SetParts(Platform::SpriteRenderer& background, Platform::SpriteRenderer& foreground)
    {
        this->background = &background;
        this->foreground = &foreground;
    }
    /// Injection method; the camera data must outlive this.
    void Construct(const GameCameraData& cameraData) { gameCameraData = &cameraData; }
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &Backgrounds::Construct); }

    /// Shows the skin's picture far and its second picture near, each scaled to fill the screen whatever
    /// its own size.
    void Initialize(const BackgroundSkinSettings& skin);

    const Platform::SpriteRenderer* Background() const { return background; }
    const Platform::SpriteRenderer* Foreground() const { return foreground; }

private:
    void Fill(Platform::SpriteRenderer& layer) const;

    Platform::SpriteRenderer* background = nullptr;
    Platform::SpriteRenderer* foreground = nullptr;
    const GameCameraData* gameCameraData = nullptr;
};

} // namespace Veltmoor::Skin
