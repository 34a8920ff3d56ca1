/*
 * Moves the listed streaks once per frame and snaps each back to its origin when its timer runs
 * out. Update first lets the subclass change the list through AddFlare and RemoveFlare, then moves
 * whatever is in it.
 */
#include "game/presentation/Flares.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Veltmoor
{

void Flares::Update()
{
    // Has to finish before the loop: adding or removing an entry there would invalidate the
    // references the loop holds.
    GetFlares();
    const float dt = GetScene().GetTime().DeltaTime();
    for (Flare& flare : flaresData)
    {
        Platform::RectTransform& rect = *flare.mainRect;
        const Platform::Vector2 up = rect.GetTransform().Up();
        const Platform::Vector2 at = rect.AnchoredPosition();
        const float step = settings.moveSpeed * dt;
        rect.SetAnchoredPosition({at.x + up.x * step, at.y + up.y * step});
        flare.resetTimer += dt;
        // Time past the delay is dropped: with a delay of 2.5, a timer at 2.4 and a frame of 0.2
        // s, it reaches 2.6 and restarts from 0, not from 0.1.
        if (flare.resetTimer >= settings.flareMoveDelay)
        {
            rect.SetAnchoredPosition({0, 0});
            flare.resetTimer = 0;
        }
    }
}

void Flares::AddFlare(Platform::RectTransform& rect)
{
    const auto same = [&rect](const Flare& f) { return f.mainRect == &rect; };
    // A subclass may add the same streak every frame: it keeps its position and timer, and no
    // second entry moves it twice per frame.
    if (std::any_of(flaresData.begin(), flaresData.end(), same)) return;
    rect.SetAnchoredPosition({0, 0});
    // Only the pointer is kept, so the rectangle must stay alive until it is removed.
    flaresData.push_back({&rect, 0});
}

void Flares::RemoveFlare(Platform::RectTransform& rect)
{
    const auto same = [&rect](const Flare& f) { return f.mainRect == &rect; };
    const auto it = std::find_if(flaresData.begin(), flaresData.end(), same);
    if (it == flaresData.end()) return;
    rect.SetAnchoredPosition({0, 0});
    flaresData.erase(it);
}

} // namespace Veltmoor
