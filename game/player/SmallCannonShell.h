#pragma once
// The small cannons' shell: a body that flies along its up vector and turns toward its target every
// physics step; it takes a share of a zombie's or box's maximum health, or a multiple of the player's
// firepower from a boss. When its target is gone it asks its cannon for another.
#include "game/player/ShellOf.h"
#include "game/player/SmallCannonShellSettings.h"
#include "platform/scene/Handle.h"

namespace Veltmoor
{

namespace Platform
{
class Rigidbody;
}

class SmallCannonShell final : public ShellOf<SmallCannonShellSettings>
{
public:
    SmallCannonShell() { OnTargetNotFound.Reserve(1); }
    /// Editor reference: the body on this object.
    void SetBody(Platform::Rigidbody& body) { rigidbody = &body; }
    /// `settings` must outlive the flight; the target is followed while its object lives.
    void Initialize(const SmallCannonShellSettings& settings, Platform::Transform& target,
                    float playerFirepower);
    void SetTarget(Platform::Transform& target);
    bool HasTarget() const { return target.Get() != nullptr; }

    /// One physics step of the homing flight; raises OnTargetNotFound instead when the target is gone.
    void Move();
    void OnTriggerEnter(Platform::Collider& other) override;

    Platform::Event<SmallCannonShell&> OnTargetNotFound;

private:
    Platform::Rigidbody* rigidbody = nullptr;
    Platform::Handle<Platform::GameObject> target;
    float playerFirepower = 0;
};

} // namespace Veltmoor
