/*
 * Settings and playback calls reach a pooled tween record through the handle's manager and
 * generational id, so they have no effect once that record has ended or when the handle is empty.
 * Setters write into the record and return the concrete handle, which lets calls be chained;
 * playback reads the fields later. Changes that would shift a timeline already under way, or one
 * that a sequence has measured, are refused before anything is written.
 */
#include "platform/tween/TweenOptions.h"

#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace Veltmoor::Platform
{

template <typename Self> Self& TweenOptions<Self>::SetEase(Ease ease, float overshoot)
{
    if (TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr)
    {
        s->ease = ease;
        s->overshoot = std::isfinite(overshoot) ? overshoot : Easing::DefaultOvershoot;
    }
    return Me();
}

template <typename Self> Self& TweenOptions<Self>::SetDelay(float seconds)
{
    TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr;
    if (!s || manager_->RefuseNested(*s, "SetDelay")) return Me();
    // The position already counts during the delay, while started is still false, so both are
    // tested: with a 2 second delay, a change at 0.5 seconds is refused.
    if (s->started || s->position > 0)
    {
        Log::Warning("Tween::SetDelay refused: the tween has begun playing");
        return Me();
    }
    s->delay = std::isnan(seconds) || seconds < 0 ? 0.0 : seconds;
    return Me();
}

template <typename Self> Self& TweenOptions<Self>::SetLoops(int loops, LoopType type)
{
    TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr;
    if (!s || manager_->RefuseNested(*s, "SetLoops")) return Me();
    // -3 is stored as -1 and 0 as 1, so the count is never zero and the player's last loop, loops
    // - 1, is never negative for a finite tween.
    s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    s->loopType = type;
    return Me();
}

template <typename Self> Self& TweenOptions<Self>::SetUpdate(bool unscaledTime)
{
    if (TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr) s->unscaled = unscaledTime;
    return Me();
}

template <typename Self> Self& TweenOptions<Self>::SetRelative(bool relative)
{
    TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr;
    if (!s) return Me();
    // Only started matters here: the offset is added to the end value when the start is captured,
    // so a change during the delay still counts.
    if (s->started)
    {
        Log::Warning("Tween::SetRelative refused: the tween has begun playing");
        return Me();
    }
    s->relative = relative;
    return Me();
}

template <typename Self> Self& TweenOptions<Self>::SetTarget(const void* target)
{
    if (TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr) s->target = target;
    return Me();
}

template <typename Self> Self& TweenOptions<Self>::SetLink(Handle<Object> owner)
{
    if (TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr)
    {
        s->link = owner;
        // The flag tells a tween that was never linked from one whose object has gone.
        s->linked = true;
    }
    return Me();
}

template <typename Self> Self& TweenOptions<Self>::OnComplete(std::function<void()> callback)
{
    if (TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr) s->onComplete = std::move(callback);
    return Me();
}

template <typename Self> Self& TweenOptions<Self>::OnUpdate(std::function<void()> callback)
{
    if (TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr) s->onUpdate = std::move(callback);
    return Me();
}

template <typename Self> Self& TweenOptions<Self>::OnKill(std::function<void()> callback)
{
    if (TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr) s->onKill = std::move(callback);
    return Me();
}

template <typename Self> void TweenOptions<Self>::Kill(bool complete) const
{
    if (manager_) manager_->KillTween(id_, complete);
}

template <typename Self> void TweenOptions<Self>::Pause() const
{
    TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr;
    if (s && !manager_->RefuseNested(*s, "Pause")) s->paused = true;
}

template <typename Self> void TweenOptions<Self>::Play() const
{
    TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr;
    if (s && !manager_->RefuseNested(*s, "Play")) s->paused = false;
}

template <typename Self> bool TweenOptions<Self>::IsActive() const
{
    return manager_ && manager_->Find(id_) != nullptr;
}

template <typename Self> bool TweenOptions<Self>::IsPlaying() const
{
    const TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr;
    if (!s) return false;
    // Only the outermost sequence's pause flag counts. Following parent slots without checking
    // generations relies on the pool ending children together with their sequence.
    while (s->parent != NoSlot)
        s = &manager_->pool_[s->parent];
    return !s->paused;
}

template <typename Self> float TweenOptions<Self>::Duration() const
{
    const TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr;
    return s ? static_cast<float>(s->duration) : 0.0f;
}

template <typename Self> float TweenOptions<Self>::Elapsed() const
{
    const TweenSlot* s = manager_ ? manager_->Find(id_) : nullptr;
    return s ? static_cast<float>(s->position) : 0.0f;
}

// The member bodies live in this source file, so other sources can link only against the handle
// types instantiated here; a new one needs its own line.
template class TweenOptions<Tween>;
template class TweenOptions<Sequence>;

} // namespace Veltmoor::Platform
