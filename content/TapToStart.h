#pragma once
// TEMPORARY GLUE, replaced by the level screens: until they exist, a tap in the idle playfield (the level
// waiting in Prepare; a finger lifted that did not touch down on UI) starts the level. One tap starts it
// once; the next start waits for the level to be reset, so a boss level (which stays in Prepare while its
// boss is announced) is not announced again by every tap.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class Level;

namespace Platform
{
class Scene;
}

class TapToStart final : public Platform::Component
{
public:
    /// Adds the object that carries it to the scene being built.
    static void Build(Platform::Scene& scene);

    /// Injection method: the level to start, which must outlive this component.
    void Construct(Level& level);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &TapToStart::Construct); }

    void Update() override;

private:
    void Rearm() { armed = true; }

    Level* level = nullptr;
    Platform::Connection reseted;
    bool armed = true;
};

} // namespace Veltmoor
