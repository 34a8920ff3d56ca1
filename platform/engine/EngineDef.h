#pragma once
// How the engine is started: a window, or headless (no window, no sound device).
#include <cstdint>
#include <string>

namespace Veltmoor::Platform
{

struct EngineDef
{
    bool headless = false;
    /// Headless runs draw into an offscreen software surface every frame only when asked; a capture
    /// switches to it by itself (see Engine::CaptureNextFrame).
    bool offscreenPixels = false;
    int width = 540; // window (or offscreen surface) size in points
    int height = 960;
    std::string title = "Veltmoor";
    std::uint64_t seed = 1;
    int targetFrameRate = 60;
};

} // namespace Veltmoor::Platform
