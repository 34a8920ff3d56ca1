#pragma once
// The settings drop-down at the top left of the main menu: a gear button and, sliding out of it, one row
// per switch (music, sounds, vibration), each with its name and an on/off switch.
namespace Veltmoor
{

class AudioManager;

namespace Platform
{
class AudioClip;
}

namespace Platform
{
class RectTransform;
class Scene;
} // namespace Platform

namespace Screens
{

class Settings
{
public:
    static constexpr const char* OpenPath = "Main Screen/Main Menu/Up Section/Settings Slot/Settings";
    static constexpr const char* MusicPath = "Main Screen/Main Menu/Up Section/Settings Slot/Music/Switch";
    static constexpr const char* SoundsPath = "Main Screen/Main Menu/Up Section/Settings Slot/Sounds/Switch";
    static constexpr const char* VibrationPath =
        "Main Screen/Main Menu/Up Section/Settings Slot/Vibration/Switch";

    /// The button rides in `section`, so it leaves with the menu while a level is played; the music and
    /// sound switches act through `audio`.
    /// `clicks` are the sounds of a switch turned on and off.
    struct Clicks
    {
        const Platform::AudioClip* on;
        const Platform::AudioClip* off;
    };
    static void Build(Platform::Scene& scene, Platform::RectTransform& section, AudioManager& audio,
                      Clicks clicks);
};

} // namespace Screens
} // namespace Veltmoor
