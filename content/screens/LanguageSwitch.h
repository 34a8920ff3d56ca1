#pragma once
// The main screen's language switch: a small button in the top-right corner naming the language in use,
// which opens a window with the two languages. It rises out of sight while a level is played.
namespace Veltmoor
{

namespace Platform
{
class RectTransform;
class Scene;
} // namespace Platform

namespace Screens
{

class LanguageSwitch
{
public:
    static constexpr const char* CanvasName = "Language Canvas";

    /// The corner button goes into `canvas`; the window gets a canvas of its own, above every screen.
    static void Build(Platform::Scene& scene, Platform::RectTransform& canvas);
};

} // namespace Screens
} // namespace Veltmoor
