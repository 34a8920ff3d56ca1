#pragma once
// The main screen's language switch: a small button in the top-right corner naming the language in use,
// which opens a window with the two languages. It leaves with the main menu while a level is played.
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
    /// Object paths of the corner button and of the window's language buttons, for scripts.
    static constexpr const char* OpenPath = "Main Screen/Main Menu/Up Section/Language Slot/Language";
    static constexpr const char* EnglishPath = "Language Canvas/Language Window/Panel/English";
    static constexpr const char* RussianPath = "Language Canvas/Language Window/Panel/Russian";

    /// The corner button goes into `section` (the menu's top section); the window gets a canvas of its own,
    /// above every screen.
    static void Build(Platform::Scene& scene, Platform::RectTransform& section);
};

} // namespace Screens
} // namespace Veltmoor
