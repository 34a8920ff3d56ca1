#pragma once
// One pointer touching the screen: a finger on a phone, the left mouse button on a desktop.
#include "platform/core/Vector2.h"

namespace Veltmoor::Platform
{

enum class FingerPhase
{
    Began,      // touched down this frame
    Moved,      // moved this frame
    Stationary, // held still this frame
    Ended,      // lifted this frame; gone next frame
    Canceled    // taken away by the system (focus lost); gone next frame
};

struct Finger
{
    int id = 0; // stable while the finger is down; the mouse is always 0
    FingerPhase phase = FingerPhase::Began;
    Vector2 position; // game-viewport pixels, origin top-left, y down
    Vector2 startPosition;
    Vector2 delta;             // movement since the previous frame
    bool overUi = false;       // over UI when it touched down: a press on UI never becomes a playfield finger
                               // (Input::IsOverUiNow tells where it is now)
    bool downThisFrame = true; // touched down this frame, though it may have lifted again (a quick tap)

    bool IsDown() const { return phase != FingerPhase::Ended && phase != FingerPhase::Canceled; }
};

} // namespace Veltmoor::Platform
