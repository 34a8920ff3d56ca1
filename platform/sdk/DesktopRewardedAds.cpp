/*
 * Simulates a rewarded advertisement as a state machine that goes from Empty through Loading,
 * Loaded and Showing back to Empty. Public calls change the state under mutex_ and post delayed
 * steps to worker_, which later finish the load, grant the reward or close. Each delayed step
 * carries the generation it was started with and does nothing if that is no longer current.
 * Notifications are sent from worker tasks with the mutex released, so a handler may call back
 * into this object.
 */
#include "platform/sdk/DesktopRewardedAds.h"

#include "platform/core/Log.h"

namespace Veltmoor::Platform
{
namespace
{
AdError Unavailable()
{
    return {DesktopRewardedAds::ErrorUnavailable, "the advertisement service is unavailable"};
}
} // namespace

DesktopRewardedAds::DesktopRewardedAds(DesktopAdSettings settings) : settings_(std::move(settings)) {}

DesktopRewardedAds::~DesktopRewardedAds()
{
    // Tasks capture this, so they must have ended before any part of the object goes away.
    worker_.Stop();
}

void DesktopRewardedAds::Initialize(std::function<void()> completion)
{
    if (settings_.mode == AdMode::Unavailable)
    {
        Log::Info("ads: the advertisement service is unavailable");
        return;
    }
    worker_.Post(
        [this, completion = std::move(completion)]
        {
            {
                // The inner scope frees the mutex before completion runs; a completion that calls
                // Load would otherwise lock it twice.
                std::lock_guard lock(mutex_);
                initialized_ = true;
            }
            if (completion) completion();
        },
        settings_.initializeDelay);
}

void DesktopRewardedAds::Load(std::string adUnitId)
{
    std::unique_lock lock(mutex_);
    if (state_ != State::Empty)
    {
        Log::Warning("ads: load of \"", adUnitId,
                     "\" ignored: an advertisement is already loading, loaded or showing");
        return;
    }
    AdError refusal;
    if (settings_.mode == AdMode::Unavailable)
        refusal = Unavailable();
    else if (!initialized_)
        refusal = {ErrorNotReady, "the advertisement service is not initialised"};
    else if (adUnitId.empty())
        refusal = {ErrorNotReady, "no ad unit id was given"};
    // An empty message means that no reason to refuse was found, so each refusal above needs a
    // text.
    if (!refusal.message.empty())
    {
        lock.unlock();
        // Refusals are posted as well, so the caller hears of them through the same channel as a
        // finished load. The state stays Empty and another Load may follow.
        worker_.Post([this, refusal] { NotifyFailedToLoad(refusal); });
        return;
    }
    state_ = State::Loading;
    adUnitId_ = std::move(adUnitId);
    // The copy captured by the task is compared with generation_ in FinishLoad.
    const std::uint64_t generation = ++generation_;
    lock.unlock();
    worker_.Post([this, generation] { FinishLoad(generation); }, settings_.loadDelay);
}

void DesktopRewardedAds::FinishLoad(std::uint64_t generation)
{
    {
        std::lock_guard lock(mutex_);
        if (generation != generation_ || state_ != State::Loading) return;
        // A failed load returns to Empty, which lets the caller try again.
        state_ = settings_.mode == AdMode::FailLoad ? State::Empty : State::Loaded;
    }
    if (settings_.mode == AdMode::FailLoad)
        NotifyFailedToLoad({ErrorNoFill, "no advertisement to show"});
    else
        NotifyLoaded();
}

bool DesktopRewardedAds::IsLoaded() const
{
    std::lock_guard lock(mutex_);
    return state_ == State::Loaded;
}

void DesktopRewardedAds::Show()
{
    std::unique_lock lock(mutex_);
    if (state_ != State::Loaded)
    {
        lock.unlock();
        // settings_ is const, so reading it after the unlock needs no protection.
        const AdError error = settings_.mode == AdMode::Unavailable
                                  ? Unavailable()
                                  : AdError{ErrorNotReady, "no advertisement is loaded"};
        worker_.Post([this, error] { NotifyFailedToShow(error); });
        return;
    }
    if (settings_.mode == AdMode::FailShow)
    {
        // A real service throws a broken advertisement away; the next one has to be loaded.
        state_ = State::Empty;
        lock.unlock();
        worker_.Post(
            [this] {
                NotifyFailedToShow({ErrorShowFailed, "the advertisement could not be shown"});
            });
        return;
    }
    state_ = State::Showing;
    const std::uint64_t generation = ++generation_;
    // Used only for the countdown in Presentation; the end itself comes from the delayed task
    // below.
    playEnd_ = WorkerThread::Clock::now() + settings_.playDuration;
    rewardEarned_ = false;
    // Closing early is only possible when the player is offered the button from the start.
    closeOffered_ = settings_.mode == AdMode::CloseEarly;
    lock.unlock();

    worker_.Post([this] { NotifyOpening(); });
    // With the default 5000 ms the early close comes after 2500 ms. PlayedToEnd is not posted in
    // this mode, so no reward is granted.
    if (settings_.mode == AdMode::CloseEarly)
        worker_.Post([this, generation] { Close(generation); }, settings_.playDuration / 2);
    else
        worker_.Post([this, generation] { PlayedToEnd(generation); }, settings_.playDuration);
}

void DesktopRewardedAds::PlayedToEnd(std::uint64_t generation)
{
    {
        std::lock_guard lock(mutex_);
        if (generation != generation_ || state_ != State::Showing) return;
        rewardEarned_ = true;
        // Without autoClose the showing now lasts until RequestClose is called.
        closeOffered_ = true;
    }
    NotifyEarnedReward(settings_.rewardType, settings_.rewardAmount);
    // Runs after the reward notification, so handlers learn of the reward before the close.
    if (settings_.autoClose) Close(generation);
}

void DesktopRewardedAds::Close(std::uint64_t generation)
{
    {
        std::lock_guard lock(mutex_);
        // A button press and the timed close can both be pending; the first one empties the state
        // and the second stops here, so NotifyClosed is sent once per showing.
        if (generation != generation_ || state_ != State::Showing) return;
        state_ = State::Empty;
        closeOffered_ = false;
        ++generation_;
    }
    NotifyClosed();
}

AdPresentation DesktopRewardedAds::Presentation() const
{
    std::lock_guard lock(mutex_);
    AdPresentation p;
    if (state_ != State::Showing) return p;
    p.showing = true;
    const auto left = std::chrono::duration<float>(playEnd_ - WorkerThread::Clock::now()).count();
    // Two seconds into a 5000 ms advertisement this gives about 3. It is clamped at 0 because the
    // reward task may run slightly after playEnd_.
    p.secondsRemaining = rewardEarned_ || left < 0 ? 0.0f : left;
    p.closeOffered = closeOffered_;
    p.rewardEarned = rewardEarned_;
    return p;
}

// True means that a close was queued, not that it has happened; two quick presses can both return
// true.
bool DesktopRewardedAds::RequestClose()
{
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Showing || !closeOffered_) return false;
        // Taken under the lock so that a late task cannot close a later showing.
        generation = generation_;
    }
    worker_.Post([this, generation] { Close(generation); });
    return true;
}

} // namespace Veltmoor::Platform
