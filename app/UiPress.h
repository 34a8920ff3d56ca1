#pragma once
// A tap on a UI element found by its object path, as a person's finger would give it: down and up at the
// element's centre within one frame. Shared by the script's "press" and the bot.
#include <string>
#include <string_view>

namespace Veltmoor::Platform
{
class Engine;
}

namespace Veltmoor::App
{

/// Feeds the tap to `engine`'s input with `finger`. False, with `why` saying what is wrong, when nothing
/// at `path` can be pressed (no active object there, not a UI element, or not on an active canvas).
bool PressUiElement(Platform::Engine& engine, std::string_view path, int finger, std::string& why);

} // namespace Veltmoor::App
