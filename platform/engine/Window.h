#pragma once
// The desktop window the game is shown in: portrait, resizable, high-DPI aware.
#include "platform/core/Vector2.h"

#include <string>

struct SDL_Window;

namespace Veltmoor::Platform
{

class Window
{
public:
    /// Opens a window of `width` x `height` points; IsOpen() tells whether SDL managed it (logged if not).
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsOpen() const { return window_ != nullptr; }
    SDL_Window* Handle() const { return window_; }
    /// Size in SDL's window points (what mouse coordinates use).
    Vector2 SizeInPoints() const;
    /// Output pixels per point: 2 on a typical high-DPI display.
    float PixelsPerPoint() const;

private:
    SDL_Window* window_ = nullptr;
};

} // namespace Veltmoor::Platform
