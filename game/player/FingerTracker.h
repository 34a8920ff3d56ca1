#pragma once
// Whether the player is steering: a finger is on the screen and the first one is not over UI where it is
// now. Worked out once per frame in its tick, so the turret and the gun agree for the whole of a frame;
// what the scene's components read during a frame is therefore the previous tick's answer.
#include "game/level/IFingerTracker.h"
#include "platform/core/Vector2.h"
#include "platform/di/ITickable.h"

#include <tuple>

namespace Veltmoor
{

namespace Platform
{
class Input;
class Scene;
} // namespace Platform

class FingerTracker final : public Platform::ITickable, public IFingerTracker
{
public:
    using Dependencies = std::tuple<Platform::Scene&>;

    /// The fingers come from `scene`'s Input system (none: nothing is ever tracked). The scene must
    /// outlive this service.
    explicit FingerTracker(Platform::Scene& scene) : scene(scene) {}

    bool IsTracking() const override { return isTracking; }
    /// Where the first finger was at the last tick, in game-viewport pixels (y down). Its last place while
    /// nothing is tracked.
    Platform::Vector2 TouchPosition() const { return touchPosition; }

    void Tick() override;
    /// The rule itself, applied to `input`; Tick applies it to the scene's.
    void Track(const Platform::Input& input);

private:
    Platform::Scene& scene;
    Platform::Vector2 touchPosition;
    bool isTracking = false;
};

} // namespace Veltmoor
