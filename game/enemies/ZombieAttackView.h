#pragma once
// The last-zombie title on the UI overlay: when the wave has sent its last zombie the title pops in,
// holds a second, rises and shrinks away, then waits hidden at its place for the next level.
#include "platform/core/Connection.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class ZombieAttack;

namespace Platform
{
class RectTransform;
}

class ZombieAttackView final : public Platform::Component
{
public:
    /// Seconds the title holds at full size before it rises.
    static constexpr float HoldSeconds = 1.0f;

    /// Editor values: the title (hidden until the callback), the seconds of each scale, where it rises to
    /// (anchored position) and how long that takes. The title must live as long as this view.
    void Setup(Platform::RectTransform& lastZombieTitle, float scaleDuration, Platform::Vector2 upPosition,
               float upDuration);

    /// Injection method: the wave, which must outlive this view.
    void Construct(ZombieAttack& zombieAttack);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &ZombieAttackView::Construct);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void Hide();

    Platform::RectTransform* lastZombieTitle = nullptr;
    float scaleDuration = 0.25f;
    Platform::Vector2 upPosition;
    float upDuration = 0.5f;
    Platform::Vector2 startPosition;
    ZombieAttack* zombieAttack = nullptr;
    Platform::Connection lastZombieSpawned;
};

} // namespace Veltmoor
