#pragma once
// The boss announcement: a red banner with the warning sweeps across the middle of the screen while
// the boss flies in.
namespace Veltmoor
{

namespace Platform
{
class Scene;
}

namespace Screens
{

class BossAnnouncement
{
public:
    static constexpr const char* CanvasName = "Boss Announcement";
    static constexpr const char* ShowTrigger = "Show";

    static void Build(Platform::Scene& scene);
};

} // namespace Screens
} // namespace Veltmoor
