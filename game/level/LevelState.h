#pragma once
// Where the level flow stands. Prepare is the state of a freshly built scene.
namespace Veltmoor
{

enum class LevelState : int
{
    Prepare = 0,
    Lose = 1,
    Win = 2,
    Game = 3,
    Rewarding = 4,
};

} // namespace Veltmoor
