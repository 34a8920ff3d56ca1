#pragma once
// A boss's path, made from a template beside the boss: where its fly-in ends, and the loop of points it
// then travels.
#include "platform/scene/Component.h"

#include <vector>

namespace Veltmoor
{

class MovePoints final : public Platform::Component
{
public:
    /// Editor references, given by the template: nodes below this object.
    void SetParts(Platform::Transform& showPoint, std::vector<Platform::Transform*> points);

    Platform::Transform& ShowPoint() const { return *showPoint; }
    /// The next point of the loop, then the one after it on the next call; null for a path with no points.
    Platform::Transform* GetPoint();
    int LastPointIndex() const { return lastPointIndex; }

private:
    Platform::Transform* showPoint = nullptr;
    std::vector<Platform::Transform*> points;
    int lastPointIndex = 0;
};

} // namespace Veltmoor
