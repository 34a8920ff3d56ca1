#pragma once
// The boss announcement: when a boss level is being prepared it plays its animation (the boss fight
// starts on its own when the boss has flown in).
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <string>

namespace Veltmoor
{

class Level;

namespace Platform
{
class Animator;
}

class BossShowView final : public Platform::Component
{
public:
    /// Editor references: the announcement's animator and the trigger that plays it.
    void SetParts(Platform::Animator& animator, std::string showTrigger);

    /// Injection method; the level must outlive this component.
    void Construct(Level& level);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &BossShowView::Construct); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartShow();

    Platform::Animator* animator = nullptr;
    std::string showTrigger;
    Level* level = nullptr;
    Platform::Connection bossPreparing;
};

} // namespace Veltmoor
