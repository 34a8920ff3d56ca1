/*
 * Hands out a path's points one per call, in order and starting over after the last.
 */
#include "game/enemies/MovePoints.h"

namespace Veltmoor
{

void MovePoints::SetParts(Platform::Transform& showPoint, std::vector<Platform::Transform*> points)
{
    this->showPoint = &showPoint;
    this->points = std::move(points);
}

Platform::Transform* MovePoints::GetPoint()
{
    if (points.empty()) return nullptr;
    Platform::Transform* point = points[static_cast<std::size_t>(lastPointIndex)];
    // With three points the index runs 0, 1, 2, 0.
    lastPointIndex = (lastPointIndex + 1) % static_cast<int>(points.size());
    return point;
}

} // namespace Veltmoor
