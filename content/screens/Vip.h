#pragma once
// The VIP button at the main screen's right under the Shop button: the daily countdown, and the daily
// case that shows the day's prizes once it is out.
namespace Veltmoor
{

namespace Platform
{
class RectTransform;
class Scene;
} // namespace Platform

namespace Screens
{

class Vip
{
public:
    static constexpr const char* OpenPath = "Main Screen/Main Menu/Up Section/Vip Slot/Vip Button/Open";

    /// The button in `section` (the menu's top section, which leaves during play); its cases come on
    /// `overlay`.
    static void Build(Platform::Scene& scene, Platform::RectTransform& section,
                      Platform::RectTransform& overlay);
};

} // namespace Screens
} // namespace Veltmoor
