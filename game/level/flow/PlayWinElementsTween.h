#pragma once
// Moves the play elements (the turret and the foreground) between their place in play and a place a
// little lower while the menus are up. Both heights are clamped between the start height and the
// lowered one, so repeated calls never drift.
#include "game/presentation/AnimationTween.h"
#include "platform/scene/Injector.h"
#include "platform/tween/Tween.h"

namespace Veltmoor
{

class PlayWinElementsTweenSettings;

namespace Platform
{
class Transform;
}

class PlayWinElementsTween final : public AnimationTween
{
public:
    /// Editor references: the turret's and the foreground's objects; their heights now are the start ones.
    void SetParts(Platform::Transform& player, Platform::Transform& foreground);

    /// Injection method; the settings must outlive this component.
    void Construct(const PlayWinElementsTweenSettings& settings);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &PlayWinElementsTween::Construct);
    }

    /// Back up towards the start heights.
    void Show(float delay) override;
    /// Down towards the lowered heights.
    void Hide(float delay) override;

private:
    void MoveBy(float offset, float delay);

    const PlayWinElementsTweenSettings* settings = nullptr;
    Platform::Transform* player = nullptr;
    Platform::Transform* foreground = nullptr;
    float startPlayerY = 0, startForegroundY = 0;
    Platform::Tween playerMove, foregroundMove;
};

} // namespace Veltmoor
