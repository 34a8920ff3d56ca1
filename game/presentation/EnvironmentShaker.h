#pragma once
// Shakes chosen scene objects (the backdrop, the ground) when something heavy lands, harder for bigger
// zombies. Every shake first puts each target back where it first stood on its restored axes, so quick
// shakes in a row never let it drift; the shake runs on real time, untouched by pauses and slow motion.
#include "platform/core/Connection.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

class EnvironmentShakerSettings;
class GameCameraShakeEvent;

namespace Platform
{
class Transform;
}

class EnvironmentShaker final : public Platform::Component
{
public:
    struct Target
    {
        Platform::Transform* target = nullptr;
        /// Which axes go back to the first position (the others keep what they have).
        bool shakeX = true;
        bool shakeY = true;
    };
    /// Editor references; the targets must live as long as this component.
    void SetTargets(std::vector<Target> targets);

    /// Injection method; the settings must outlive this. Listens to GameCameraShakeEvent.
    void Construct(const EnvironmentShakerSettings& settings);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &EnvironmentShaker::Construct);
    }

    void Shake(const GameCameraShakeEvent& event);

private:
    struct Shaken
    {
        Target target;
        Platform::Vector2 startShakePosition{0, 0};
        bool startPositionSaved = false;
    };
    void Restore(Shaken& shaken) const;

    const EnvironmentShakerSettings* settings = nullptr;
    std::vector<Shaken> targets;
    Platform::Connection shakes;
};

} // namespace Veltmoor
