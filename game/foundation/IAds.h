#pragma once
// How an offer asks for a rewarded advertisement. Offers live in several subsystems and the store's
// advertising service sits above most of them, so they reach it through this interface.
#include <functional>
#include <string_view>

namespace Veltmoor
{

namespace Platform
{
class Object;
}

class IAds
{
public:
    using RewardAction = std::function<void(bool rewarded)>;

    virtual ~IAds() = default;

    /// Shows a loaded rewarded advertisement for the placement `adsId`, the game standing still while it
    /// plays, and answers `action` at most once: true when the reward was earned, false at once when none
    /// could be shown. A showing closed before the reward answers nothing. The answer is dropped when
    /// `owner` (the asking scene object or component) is gone by then, e.g. after a scene reload.
    virtual void LoadRewardAd(const Platform::Object& owner, RewardAction action, std::string_view adsId) = 0;
    /// True from the showing of an advertisement until it ends: the game must stand still meanwhile.
    virtual bool IsShowing() const = 0;
};

} // namespace Veltmoor
