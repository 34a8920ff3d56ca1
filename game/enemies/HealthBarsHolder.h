#pragma once
// Keeps every zombie's health bar on the world canvas, over its pelvis, until the zombie dies.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Canvas;
}

class HealthBarView;
class Zombie;
class ZombieCreatorEvent;

class HealthBarsHolder final : public Platform::Component
{
public:
    /// Set by the scene: the world canvas the bars live on.
    void SetCanvas(Platform::Canvas& canvas) { this->canvas = &canvas; }

    void HoldHealthBar(const ZombieCreatorEvent& created);
    std::size_t Count() const { return healthBars.size(); }

    void Awake() override;
    void LateUpdate() override;

private:
    void OnZombieDead(Zombie& zombie);

    struct Pair
    {
        Platform::Handle<Zombie> zombie;
        Platform::Handle<HealthBarView> bar;
        Platform::Connection dead;
    };
    Platform::Canvas* canvas = nullptr;
    std::vector<Pair> healthBars;
    Platform::Connection created;
};

} // namespace Veltmoor
