#pragma once
// The desktop stand-in's advertisement screen: the engine's overlay, placed over every other screen of
// the game for as long as the app runs (it survives scene reloads).
namespace Veltmoor
{

namespace Platform
{
class DesktopRewardedAds;
class Scene;
} // namespace Platform

namespace Screens
{

class Advertisement
{
public:
    /// Builds the screen once into `scene`; `ads` must outlive the scene's objects.
    static void Build(Platform::Scene& scene, Platform::DesktopRewardedAds& ads);
};

} // namespace Screens
} // namespace Veltmoor
