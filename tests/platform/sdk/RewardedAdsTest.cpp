/*
 * Drives a desktop ad service and a scripted one through load, show and close, and checks which
 * events reach the main loop and in what order. Handlers run on a thread of the service; the
 * listener notes that thread and posts the event to a queue, and the event shows up once the test
 * thread drains it. So a test waits for the service, drains, and then reads the events. Queue,
 * listener and service are declared in that order, so the service is destroyed first, while the
 * objects its handlers point to still exist.
 */
#include "platform/sdk/DesktopRewardedAds.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/ScriptedRewardedAds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace Veltmoor::Platform
{
namespace
{
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr auto Patience = 10s; // generous for sanitizer builds; only reached when something is broken

// What the game does with the handlers: note where each one ran, and hop to the main loop to act.
class Listener
{
public:
    // Build it on the thread that will drain the queue: main_ is taken here and the thread checks
    // compare against it. The queue is held by reference and must outlive the listener.
    explicit Listener(MainThreadQueue& queue) : queue_(queue) {}

    // The handlers capture this, so the listener must stay at one address and outlive the service
    // that holds them.
    RewardedAdHandlers Handlers()
    {
        RewardedAdHandlers h;
        h.onAdLoaded = [this] { Post("loaded"); };
        h.onAdFailedToLoad = [this](const AdError& e) { Post("failed-to-load", e.message); };
        h.onAdOpening = [this] { Post("opening"); };
        h.onAdFailedToShow = [this](const AdError& e) { Post("failed-to-show", e.message); };
        h.onAdClosed = [this] { Post("closed"); };
        // The cast drops the fraction, so an amount of 5.0 gives "coins 5" where std::to_string on
        // the double would give "coins 5.000000".
        h.onUserEarnedReward = [this](const std::string& type, double amount)
        { Post("reward", type + " " + std::to_string(static_cast<int>(amount))); };
        return h;
    }
    std::function<void()> InitializeCompletion()
    {
        return [this] { Post("initialized"); };
    }

    /// Main thread: events delivered by Drain so far.
    const std::vector<std::string>& Events() const { return events_; }
    std::vector<std::string> Messages() const { return messages_; }
    bool AllRanOnMainThread() const { return allOnMain_; }
    bool AnyHandlerRanOnMainThread() const
    {
        // The service's thread may be adding to the list right now. Events and Messages need no
        // lock, because Drain fills them on the reading thread.
        std::lock_guard lock(mutex_);
        return std::find(handlerThreads_.begin(), handlerThreads_.end(), main_) != handlerThreads_.end();
    }

private:
    // Runs on the thread that called the handler. It records that thread at once and leaves the
    // event itself to Drain, so the two thread checks look at different moments.
    void Post(std::string event, std::string message = {})
    {
        {
            std::lock_guard lock(mutex_);
            handlerThreads_.push_back(std::this_thread::get_id());
        }
        queue_.Post(
            [this, event = std::move(event), message = std::move(message)]
            {
                allOnMain_ = allOnMain_ && std::this_thread::get_id() == main_;
                events_.push_back(event);
                messages_.push_back(message);
            });
    }

    MainThreadQueue& queue_;
    const std::thread::id main_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    std::vector<std::thread::id> handlerThreads_;
    std::vector<std::string> events_;
    std::vector<std::string> messages_;
    bool allOnMain_ = true;
};

// With autoClose a finished advertisement closes without RequestClose; pass false to play the
// player's part in the test.
DesktopAdSettings Quick(AdMode mode, bool autoClose = true)
{
    DesktopAdSettings s;
    s.mode = mode;
    s.initializeDelay = 1ms;
    s.loadDelay = 1ms;
    s.playDuration = 30ms;
    s.autoClose = autoClose;
    return s;
}

// Lets the ad service finish what it was doing, then runs the main-loop side of it.
void Settle(DesktopRewardedAds& ads, MainThreadQueue& queue)
{
    // Draining before the service is idle could miss events it has yet to post. A failed ASSERT
    // leaves only this helper, so the calling test carries on.
    ASSERT_TRUE(ads.WaitUntilIdle(Patience));
    queue.Drain();
}

TEST(DesktopRewardedAdsTest, EachModeReachesTheMainThreadWithItsSequence)
{
    // The last entry comes from the second Load, after the showing. Complete, for example, gives
    // "opening", "reward" and "closed" for Show, then "loaded" again. Unavailable has no
    // "initialized", since its completion is not called.
    const struct
    {
        AdMode mode;
        std::vector<std::string> events;
    } cases[] = {
        {AdMode::Complete, {"initialized", "loaded", "opening", "reward", "closed", "loaded"}},
        {AdMode::CloseEarly, {"initialized", "loaded", "opening", "closed", "loaded"}},
        {AdMode::FailLoad, {"initialized", "failed-to-load", "failed-to-show", "failed-to-load"}},
        {AdMode::FailShow, {"initialized", "loaded", "failed-to-show", "loaded"}},
        {AdMode::Unavailable, {"failed-to-load", "failed-to-show", "failed-to-load"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(AdModeName(c.mode)));
        MainThreadQueue queue;
        Listener listener(queue);
        DesktopRewardedAds ads(Quick(c.mode));
        ads.SetHandlers(listener.Handlers());

        // The game's sequence: start, load the first ad, show it when asked, load the next one.
        ads.Initialize(listener.InitializeCompletion());
        // Each step settles before the next, because a Load issued while initialisation is still
        // running reports a failure instead of loading.
        Settle(ads, queue);
        ads.Load("rewarded-unit");
        Settle(ads, queue);
        ads.Show();
        Settle(ads, queue);
        EXPECT_FALSE(ads.IsLoaded()) << "a shown or failed advertisement is used up";
        EXPECT_FALSE(ads.Presentation().showing);
        ads.Load("rewarded-unit");
        Settle(ads, queue);

        EXPECT_THAT(listener.Events(), ElementsAreArray(c.events));
        EXPECT_TRUE(listener.AllRanOnMainThread());
        EXPECT_FALSE(listener.AnyHandlerRanOnMainThread()) << "handlers come from the service's own thread";
        EXPECT_EQ(ads.IsLoaded(), c.events.back() == "loaded");
    }
}

// Initialize is not called here, so both requests fail, and they must report in the order they
// were made.
TEST(DesktopRewardedAdsTest, FailuresCarryAMessage)
{
    MainThreadQueue queue;
    Listener listener(queue);
    DesktopRewardedAds ads(Quick(AdMode::Complete));
    ads.SetHandlers(listener.Handlers());
    ads.Load("rewarded-unit"); // before initialisation finished
    ads.Show();                // nothing loaded
    Settle(ads, queue);
    EXPECT_THAT(listener.Events(), ElementsAre("failed-to-load", "failed-to-show"));
    for (const auto& message : listener.Messages())
        EXPECT_FALSE(message.empty());
}

TEST(DesktopRewardedAdsTest, OverlayCountsDownAndOffersCloseOnlyAfterTheReward)
{
    MainThreadQueue queue;
    Listener listener(queue);
    DesktopAdSettings settings = Quick(AdMode::Complete, false);
    settings.playDuration = 1s; // long enough that the checks right after Show run before it ends
    DesktopRewardedAds ads(settings);
    ads.SetHandlers(listener.Handlers());
    // No completion handler is given, so the expected lists below start with "loaded" and not
    // "initialized".
    ads.Initialize({});
    Settle(ads, queue);
    ads.Load("rewarded-unit");
    Settle(ads, queue);
    ASSERT_TRUE(ads.IsLoaded());
    ASSERT_THAT(listener.Events(), ElementsAre("loaded"));

    ads.Show();
    const AdPresentation playing = ads.Presentation();
    EXPECT_TRUE(playing.showing);
    EXPECT_GT(playing.secondsRemaining, 0.0f);
    EXPECT_LE(playing.secondsRemaining, 1.0f);
    EXPECT_FALSE(playing.closeOffered);
    EXPECT_FALSE(ads.RequestClose()) << "no close button while the advertisement plays";

    // Waiting for the player counts as idle: this returns once the second has played and the
    // reward is out, although the advertisement is still on screen.
    ASSERT_TRUE(ads.WaitUntilIdle(Patience));
    queue.Drain();
    EXPECT_THAT(listener.Events(), ElementsAre("loaded", "opening", "reward"))
        << "it waits for the player to close it";
    const AdPresentation ended = ads.Presentation();
    EXPECT_TRUE(ended.showing);
    EXPECT_TRUE(ended.closeOffered);
    EXPECT_TRUE(ended.rewardEarned);
    EXPECT_EQ(ended.secondsRemaining, 0.0f);

    EXPECT_TRUE(ads.RequestClose());
    Settle(ads, queue);
    EXPECT_THAT(listener.Events(), ElementsAre("loaded", "opening", "reward", "closed"));
    EXPECT_FALSE(ads.Presentation().showing);
    EXPECT_FALSE(ads.RequestClose());
}

TEST(DesktopRewardedAdsTest, ClosingEarlyPaysNothingAndDropsTheRestOfTheShowing)
{
    MainThreadQueue queue;
    Listener listener(queue);
    DesktopAdSettings settings = Quick(AdMode::CloseEarly, false);
    settings.playDuration = 60s; // its own early close would come much later than the player's
    DesktopRewardedAds ads(settings);
    ads.SetHandlers(listener.Handlers());
    ads.Initialize({});
    Settle(ads, queue);
    ads.Load("rewarded-unit");
    Settle(ads, queue);

    ads.Show();
    EXPECT_TRUE(ads.Presentation().closeOffered) << "the player may skip this one at once";
    EXPECT_FALSE(ads.Presentation().rewardEarned);
    ASSERT_TRUE(ads.RequestClose());
    // Settle does not fit here, because the close planned for half of the 60 s is still pending
    // and would outlast Patience. The loop ends with the third event, or when WaitForWork gives up
    // after 10 s.
    while (listener.Events().size() < 3 && queue.WaitForWork(Patience))
        queue.Drain();
    EXPECT_THAT(listener.Events(), ElementsAre("loaded", "opening", "closed"));
    EXPECT_FALSE(ads.Presentation().showing);
    // The stale 30 s close is still waiting on the worker; destroying the service must not wait for it.
}

TEST(MainThreadQueueTest, RunsWorkFromManyThreadsOnTheDrainingThreadInPostOrder)
{
    MainThreadQueue queue;
    constexpr int Threads = 4, PerThread = 200;
    // No lock is needed: the tasks run inside Drain, on one thread, after the posters have ended.
    std::vector<std::vector<int>> seen(Threads);
    bool allOnMain = true;
    const auto main = std::this_thread::get_id();
    {
        // The jthreads join when this block closes, so the 4 * 200 = 800 posts are done before
        // Size is read.
        std::vector<std::jthread> posters;
        for (int t = 0; t < Threads; ++t)
            posters.emplace_back(
                [&, t]
                {
                    for (int i = 0; i < PerThread; ++i)
                        queue.Post(
                            [&, t, i]
                            {
                                allOnMain = allOnMain && std::this_thread::get_id() == main;
                                seen[static_cast<std::size_t>(t)].push_back(i);
                            });
                });
    }
    EXPECT_EQ(queue.Size(), static_cast<std::size_t>(Threads * PerThread));
    EXPECT_EQ(queue.Drain(), static_cast<std::size_t>(Threads * PerThread));
    EXPECT_TRUE(allOnMain);
    // Checks the order within one poster, whose numbers must come out rising. How the four posters
    // interleave is left open.
    for (const auto& s : seen)
    {
        ASSERT_EQ(s.size(), static_cast<std::size_t>(PerThread));
        EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    }
}

TEST(MainThreadQueueTest, WorkPostedDuringDrainWaitsAndAThrowingTaskKeepsTheRest)
{
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Post(
        [&]
        {
            ran.push_back("a");
            queue.Post([&] { ran.push_back("posted by a"); });
        });
    queue.Post([&] { ran.push_back("b"); });
    // Drain takes just the tasks queued when it starts: "a" adds a third while running, yet the
    // count is 2 and the newcomer waits for the next call.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_THAT(ran, ElementsAre("a", "b"));
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_THAT(ran, ElementsAre("a", "b", "posted by a"));

    ran.clear();
    queue.Post([] { throw std::runtime_error("task failed"); });
    queue.Post([&] { ran.push_back("after"); });
    // The exception reaches the caller and ends that pass. The next Drain returns 1, so the failed
    // task is not retried, while "after" kept its place.
    EXPECT_THROW(queue.Drain(), std::runtime_error);
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_THAT(ran, ElementsAre("after"));
    EXPECT_FALSE(queue.WaitForWork(1ms));
}

TEST(ScriptedRewardedAdsTest, TheTestDecidesWhatArrivesAndFromWhere)
{
    MainThreadQueue queue;
    Listener listener(queue);
    ScriptedRewardedAds ads;
    ads.SetHandlers(listener.Handlers());

    ads.Initialize(listener.InitializeCompletion());
    ads.Load("unit-a");
    // Load just records the request; the scripted service counts as loaded when the test fires the
    // event. Show further down uses that up at once, before an opening event is fired.
    EXPECT_FALSE(ads.IsLoaded());
    std::thread sdk(
        [&]
        {
            ads.CompleteInitialization();
            ads.FireLoaded();
        });
    sdk.join();
    EXPECT_TRUE(ads.IsLoaded());
    ads.Show();
    EXPECT_FALSE(ads.IsLoaded());
    std::thread(
        [&]
        {
            ads.FireOpening();
            ads.FireClosed(); // real services send these two in either order
            ads.FireUserEarnedReward("coins", 5);
        })
        .join();
    queue.Drain();

    EXPECT_THAT(listener.Events(), ElementsAre("initialized", "loaded", "opening", "closed", "reward"));
    EXPECT_EQ(listener.Messages().back(), "coins 5");
    EXPECT_FALSE(listener.AnyHandlerRanOnMainThread());
    EXPECT_EQ(ads.InitializeCalls(), 1);
    EXPECT_THAT(ads.LoadRequests(), ElementsAre("unit-a"));
    EXPECT_EQ(ads.ShowCalls(), 1);
}

TEST(AdModeTest, ParsesTheCommandLineNames)
{
    for (AdMode mode :
         {AdMode::Complete, AdMode::CloseEarly, AdMode::FailLoad, AdMode::FailShow, AdMode::Unavailable})
        EXPECT_EQ(ParseAdMode(AdModeName(mode)), mode);
    // Case is ignored, the hyphen is not: an underscore in its place, an empty string or a longer
    // word gives nullopt.
    EXPECT_EQ(ParseAdMode("Close-Early"), AdMode::CloseEarly);
    EXPECT_EQ(ParseAdMode("close_early"), std::nullopt);
    EXPECT_EQ(ParseAdMode(""), std::nullopt);
    EXPECT_EQ(ParseAdMode("completed"), std::nullopt);
}

} // namespace
} // namespace Veltmoor::Platform
