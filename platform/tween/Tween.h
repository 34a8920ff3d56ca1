#pragma once
// Handle to one tween made by a TweenManager: settings chain fluently from the call that made it,
//     tweens.Move(transform, {1, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Landed(); });
// A default handle names no tween.
#include "platform/tween/TweenOptions.h"

namespace Veltmoor::Platform
{

class Tween : public TweenOptions<Tween>
{
public:
    Tween() = default;

private:
    friend class TweenManager;
    friend class Sequence;
    Tween(TweenManager* manager, TweenId id) : TweenOptions(manager, id) {}
};

} // namespace Veltmoor::Platform
