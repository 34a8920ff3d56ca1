#pragma once
// The fingers on the screen this frame, fed from SDL events (touch and mouse) or directly by tests
// and bots. Positions are in game-viewport pixels (the letterboxed 9:16 area), origin top-left.
#include "platform/core/Delegate.h"
#include "platform/core/Rect.h"
#include "platform/input/Finger.h"

#include <SDL_events.h>

#include <cstdint>
#include <vector>

namespace Veltmoor::Platform
{

class Input
{
public:
    using OverUiQuery = Delegate<bool(Vector2 position)>;

    Input() { fingers_.reserve(10); }

    /// Ends a frame: fingers that ended are dropped, the rest become stationary until they move again.
    /// Called by the frame loop after everything has read this frame's fingers, so that events fed between
    /// frames (by a bot or a test) reach the next frame with their Began phase.
    void EndFrame();

    /// Maps window coordinates to the game viewport: `viewport` is the game area in output pixels and
    /// `pixelsPerPoint` converts SDL's window points to output pixels (high-DPI displays).
    void SetViewport(Rect viewport, float pixelsPerPoint, Vector2 windowPoints);
    /// Feeds one SDL event; returns true when it was a pointer event.
    bool HandleEvent(const SDL_Event& event);

    /// Direct feeding (tests, bots, replays), positions in viewport pixels.
    void PointerDown(int id, Vector2 position);
    void PointerMove(int id, Vector2 position);
    void PointerUp(int id, Vector2 position);
    /// Cancels every finger, as the system does when the app loses focus.
    void CancelAll();
    /// The back key (Escape on a keyboard) was pressed; reported until EndFrame.
    void PressBack() { backPressed_ = true; }
    bool BackPressed() const { return backPressed_; }

    /// Fingers in the order they touched down, including those that ended this frame.
    const std::vector<Finger>& Fingers() const { return fingers_; }
    /// The finger with `id`, preferring one still down over one that ended this frame; nullptr if none.
    const Finger* FindFinger(int id) const;
    /// The first finger still down that did not start over UI, or nullptr.
    const Finger* FirstPlayfieldFinger() const;
    /// The first finger still down, wherever it touched down, or nullptr. A finger that ends hands the
    /// place to the next one still down.
    const Finger* FirstFinger() const;
    bool AnyDown() const;

    /// The UI answers "is this position over a UI element" through this hook; without it nothing is.
    void SetOverUiQuery(OverUiQuery query) { overUi_ = query; }
    bool IsOverUi(Vector2 position) const { return overUi_ && overUi_(position); }
    /// Whether `finger` is over a UI element where it is now, asked of the UI at each call: a finger that
    /// started on UI may have slid off it, and a panel may have opened under one that did not.
    bool IsOverUiNow(const Finger& finger) const { return IsOverUi(finger.position); }

private:
    Finger* Find(int id);
    Vector2 FromWindowPoints(float x, float y) const;
    int TouchId(std::int64_t sdlFinger);

    std::vector<Finger> fingers_;
    std::vector<std::int64_t> touchIds_; // index + 1 is our id for an SDL touch finger (see Input.cpp)
    OverUiQuery overUi_;
    Rect viewport_{0, 0, 1080, 1920};
    float pixelsPerPoint_ = 1.0f;
    Vector2 windowPoints_{1080, 1920};
    bool backPressed_ = false;
};

} // namespace Veltmoor::Platform
