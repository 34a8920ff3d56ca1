#pragma once
// The level's gold on screen: the counter pill at the top centre that collected coins fly into (shown
// while a level is played), and the lost-level gold offer (hidden until the lose screen opens it), both
// driven by the gold view on the same holder.
namespace Veltmoor
{

namespace Platform
{
class RectTransform;
class Scene;
} // namespace Platform

namespace Screens
{

class GoldCounter
{
public:
    /// Builds into `canvas` (a screen canvas of the game scene being built, whose player already exists).
    static void Build(Platform::Scene& scene, Platform::RectTransform& canvas);
};

} // namespace Screens
} // namespace Veltmoor
