#include "platform/input/Input.h"

#include <algorithm>

namespace Veltmoor::Platform
{

namespace
{
// Touch slots: an SDL finger id, free, or freed this frame. A slot freed this frame is not handed out
// again until EndFrame, while the finger that ended in it is still listed with the same id.
constexpr std::int64_t FreeSlot = -1;
constexpr std::int64_t FreedThisFrame = -2;
} // namespace

void Input::EndFrame()
{
    backPressed_ = false;
    std::erase_if(fingers_, [](const Finger& f) { return !f.IsDown(); });
    std::replace(touchIds_.begin(), touchIds_.end(), FreedThisFrame, FreeSlot);
    for (Finger& f : fingers_)
    {
        f.phase = FingerPhase::Stationary;
        f.delta = {};
        f.downThisFrame = false;
    }
}

void Input::SetViewport(Rect viewport, float pixelsPerPoint, Vector2 windowPoints)
{
    viewport_ = viewport;
    pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
    windowPoints_ = windowPoints;
}

Vector2 Input::FromWindowPoints(float x, float y) const
{
    return {x * pixelsPerPoint_ - viewport_.x, y * pixelsPerPoint_ - viewport_.y};
}

Finger* Input::Find(int id)
{
    for (Finger& f : fingers_)
        if (f.id == id && f.IsDown()) return &f;
    return nullptr;
}

const Finger* Input::FindFinger(int id) const
{
    // The mouse keeps id 0 across a click inside one frame: the press still down is the one asked for.
    const Finger* ended = nullptr;
    for (const Finger& f : fingers_)
        if (f.id == id)
        {
            if (f.IsDown()) return &f;
            ended = &f;
        }
    return ended;
}

const Finger* Input::FirstPlayfieldFinger() const
{
    for (const Finger& f : fingers_)
        if (f.IsDown() && !f.overUi) return &f;
    return nullptr;
}

const Finger* Input::FirstFinger() const
{
    for (const Finger& f : fingers_)
        if (f.IsDown()) return &f;
    return nullptr;
}

bool Input::AnyDown() const
{
    return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.IsDown(); });
}

void Input::PointerDown(int id, Vector2 position)
{
    if (Find(id)) PointerUp(id, position); // a lost up event must not leave a stuck finger
    Finger f;
    f.id = id;
    f.phase = FingerPhase::Began;
    f.position = f.startPosition = position;
    f.overUi = IsOverUi(position);
    fingers_.push_back(f);
}

void Input::PointerMove(int id, Vector2 position)
{
    Finger* f = Find(id);
    if (!f) return;
    f->delta += position - f->position;
    f->position = position;
    if (f->phase != FingerPhase::Began) f->phase = FingerPhase::Moved;
}

void Input::PointerUp(int id, Vector2 position)
{
    Finger* f = Find(id);
    if (!f) return;
    f->delta += position - f->position;
    f->position = position;
    f->phase = FingerPhase::Ended;
}

void Input::CancelAll()
{
    for (Finger& f : fingers_)
        if (f.IsDown()) f.phase = FingerPhase::Canceled;
    touchIds_.clear();
}

int Input::TouchId(std::int64_t sdlFinger)
{
    auto it = std::find(touchIds_.begin(), touchIds_.end(), sdlFinger);
    if (it == touchIds_.end())
    {
        it = std::find(touchIds_.begin(), touchIds_.end(), FreeSlot);
        if (it == touchIds_.end())
        {
            touchIds_.push_back(sdlFinger);
            return static_cast<int>(touchIds_.size());
        }
        *it = sdlFinger;
    }
    return static_cast<int>(it - touchIds_.begin()) + 1;
}

bool Input::HandleEvent(const SDL_Event& e)
{
    switch (e.type)
    {
    case SDL_KEYDOWN:
        // Escape on a keyboard is what the back key is on a phone; a held key repeats nothing.
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
            PressBack();
        return false;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        PointerDown(0, FromWindowPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        PointerMove(0, FromWindowPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        PointerUp(0, FromWindowPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        // Touch coordinates are normalised to the window.
        const Vector2 p = FromWindowPoints(e.tfinger.x * windowPoints_.x, e.tfinger.y * windowPoints_.y);
        const int id = TouchId(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) PointerDown(id, p);
        if (e.type == SDL_FINGERMOTION) PointerMove(id, p);
        if (e.type == SDL_FINGERUP)
        {
            PointerUp(id, p);
            touchIds_[static_cast<std::size_t>(id - 1)] = FreedThisFrame;
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace Veltmoor::Platform
