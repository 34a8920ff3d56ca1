#pragma once
// A rotation shake that repeats forever with a pause before each round, to keep drawing the eye.
#include "game/presentation/ShakeTween.h"

namespace Veltmoor
{

class LoopShakeTween final : public ShakeTween
{
public:
    void SetShakeIntervalDelay(float seconds) { shakeIntervalDelay = seconds; }

    void Start() override { Loop(); }

private:
    void Loop()
    {
        Play(shakeIntervalDelay, [this] { Loop(); });
    }

    float shakeIntervalDelay = 2;
};

} // namespace Veltmoor
