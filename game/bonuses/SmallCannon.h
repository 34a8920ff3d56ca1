#pragma once
// One small cannon: on its turn it fires a homing shell at a random enemy and is busy until that shell
// lands (or finds nothing left to chase). Its shells are steered in the physics step.
#include "platform/core/Connection.h"
#include "platform/di/Factory.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class SpriteRenderer;
}

class HitableObjectsHolder;
class Pool;
class Shell;
class SmallCannonShell;
class SmallCannonsSettings;
class Upgrades;

class SmallCannon final : public Platform::Component
{
public:
    /// Editor references: the sprites (re-sorted as the cannon passes in front and behind) and the muzzle.
    void SetParts(std::vector<Platform::SpriteRenderer*> renderers, Platform::Transform& shootPoint);

    void OnInject(Platform::Injector& injector) override { injector.Call(this, &SmallCannon::Construct); }
    /// Everything given must outlive the cannon.
    void Construct(const SmallCannonsSettings& settings, Platform::Factory<SmallCannonShell>& shellFactory,
                   Pool& shellPool, Upgrades& upgrades, HitableObjectsHolder& hitableObjectsHolder);

    const std::vector<Platform::SpriteRenderer*>& Renderer() const { return renderers; }
    bool IsShooting() const { return isShooting; }

    /// A shell at a random enemy, or nothing when none is there.
    void Fire();

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    struct Entry
    {
        Platform::Handle<SmallCannonShell> shell;
        Platform::Connection hid, lost;
    };

    void FindNewTarget(SmallCannonShell& shell);
    void RemoveShell(Shell& shell);

    std::vector<Platform::SpriteRenderer*> renderers;
    Platform::Transform* shootPoint = nullptr;
    const SmallCannonsSettings* settings = nullptr;
    Platform::Factory<SmallCannonShell>* shellFactory = nullptr;
    Pool* shellPool = nullptr;
    Upgrades* upgrades = nullptr;
    HitableObjectsHolder* hitableObjectsHolder = nullptr;
    std::vector<Entry> shells;
    bool isShooting = false;
};

} // namespace Veltmoor
