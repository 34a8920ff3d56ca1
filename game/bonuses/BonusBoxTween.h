#pragma once
// The shake of a nearly broken box: its picture trembles around its place until the box goes.
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{

class BonusBoxTween final : public Platform::Component
{
public:
    /// Editor values: what shakes (the picture, never the body) and how.
    void Setup(Platform::Transform& shaken, Platform::Vector3 strength, int vibrato, float randomness);

    /// Starts the shake once; later calls do nothing.
    void StartShake();
    bool IsShaking() const { return isShaking; }

private:
    // Long enough to outlast any box; it fades out over the whole of it.
    static constexpr float ShakeSeconds = 99999.0f;

    Platform::Transform* shaken = nullptr;
    Platform::Vector3 strength;
    int vibrato = 10;
    float randomness = 90;
    bool isShaking = false;
};

} // namespace Veltmoor
