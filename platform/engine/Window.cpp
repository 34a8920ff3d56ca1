/*
 * Wraps one SDL window, owned from constructor to destructor. A failed open leaves the handle
 * null, and the size queries then answer 0 x 0 points and a scale of 1 instead of calling SDL.
 */
#include "platform/engine/Window.h"

#include "platform/core/Log.h"

#include <SDL.h>

namespace Veltmoor::Platform
{

Window::Window(const std::string& title, int width, int height)
{
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Log::Error("cannot open the window: ", SDL_GetError());
}

Window::~Window()
{
    if (window_) SDL_DestroyWindow(window_);
}

Vector2 Window::SizeInPoints() const
{
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float Window::PixelsPerPoint() const
{
    if (!window_) return 1.0f;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // A window 540 points wide with 1080 pixels gives 2. A width of zero would divide by zero, so
    // it gives 1.
    return w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
}

} // namespace Veltmoor::Platform
