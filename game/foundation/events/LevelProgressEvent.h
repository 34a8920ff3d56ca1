#pragma once
// The wave's progress changed, 0 to 1.

namespace Veltmoor
{

class LevelProgressEvent
{
public:
    explicit LevelProgressEvent(float progress) : progress(progress) {}

    float Progress() const { return progress; }

private:
    float progress;
};

} // namespace Veltmoor
