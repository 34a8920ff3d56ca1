#pragma once
// Which of the level's screens a player sees now, read from the scene: for the state dump, the bot and
// tests, which all need the same answer.
#include <string_view>

namespace Veltmoor
{

namespace Platform
{
class Container;
class Scene;
} // namespace Platform

namespace Screens
{

enum class Screen
{
    Start,        // the main screen, waiting for a touch on the start area
    Play,         // a level is played (or its boss flies in)
    SecondChance, // the offer over the frozen game
    Win,          // the win sequence and, at its end, the touch to the next level
    Lose          // the lose screen and its gold offer
};

class ShownScreen
{
public:
    static Screen Of(Platform::Scene& scene, Platform::Container& services);
    /// "start", "play", "secondChance", "win", "lose".
    static std::string_view Name(Screen screen);
};

} // namespace Screens
} // namespace Veltmoor
