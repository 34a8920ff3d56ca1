#pragma once
// A rotation shake through a list of stages. A shake asked for while one runs is ignored, so repeated
// calls never stack into a wilder wobble.
#include "game/presentation/ShakeStage.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace Veltmoor
{

class ShakeTween : public Platform::Component
{
public:
    void SetStages(std::vector<ShakeStage> stages) { this->stages = std::move(stages); }

    void Shake();
    /// Stops a running shake, so no step outlives the widget.
    void OnDestroy() override;
    bool IsShaking() const { return isShaking; }

protected:
    /// Plays the stages after `delay`, then ends the shake and runs `then`.
    void Play(float delay, std::function<void()> then);

private:
    std::vector<ShakeStage> stages;
    bool isShaking = false;
};

} // namespace Veltmoor
