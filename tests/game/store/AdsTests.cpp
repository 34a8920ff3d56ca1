// Rewarded advertisements on the scripted ad service: answers, the time scale, the design event, the
// notifications from another thread and requesters that are gone before their answer.
#include "game/foundation/SingletonHome.h"
#include "game/store/Ads.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/sdk/ScriptedRewardedAds.h"
#include "platform/time/Time.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Veltmoor
{
namespace
{

// Each test starts with the service initialized and one load asked for, but no advertisement
// loaded. The usual path is FireLoaded, Ask, the notifications of the showing, then Frame, which
// is when queued notifications are turned into answers.
class AdsTest : public ::testing::Test
{
protected:
    AdsTest()
    {
        // The order matters: the service has to be in use before its initialization completes, and
        // the load request goes out only in the frame after that.
        ads.Use(&sdk, analytics, "unit-1");
        sdk.CompleteInitialization();
        Frame(); // the first load is asked for on the main loop
    }

    void Frame()
    {
        scene.RunUpdate();
        scene.FlushEndOfFrame();
    }
    // Collects each answer in `answers`, so a test can tell "no answer" (empty) from "answered
    // false".
    void Ask(Platform::GameObject& owner, const char* adsId = "gold")
    {
        ads.LoadRewardAd(
            owner, [this](bool rewarded) { answers.push_back(rewarded); }, adsId);
    }
    std::vector<std::string> AdEvents() const
    {
        std::vector<std::string> out;
        for (const std::string& n : analytics.Names())
            if (n.rfind("ads:", 0) == 0) out.push_back(n);
        return out;
    }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Platform::ScriptedRewardedAds sdk;
    Platform::RecordingAnalytics analytics;
    // Bound while the members are being built, after `home`. The reference is kept for the whole
    // test, so the service must stay the same object.
    Ads& ads = *Ads::Instance();
    Platform::GameObject& owner = scene.CreateObject("Offer");
    std::vector<bool> answers;
};

TEST_F(AdsTest, StartsTheServiceOnceAndLoadsAfterItIsReady)
{
    EXPECT_EQ(sdk.InitializeCalls(), 1);
    EXPECT_EQ(sdk.LoadRequests(), (std::vector<std::string>{"unit-1"}));
    // Neither a second initialization nor a load for "unit-2" may follow.
    ads.Use(&sdk, analytics, "unit-2"); // a reloaded scene
    Frame();
    EXPECT_EQ(sdk.InitializeCalls(), 1);
    EXPECT_EQ(sdk.LoadRequests().size(), 1u);
}

TEST_F(AdsTest, NothingLoadedAnswersFalseAtOnceAndKeepsTheGameRunning)
{
    // A scale other than 1 shows that the value was left alone and not reset to normal speed.
    time.SetTimeScale(0.5f);
    Ask(owner);
    // The answer is there before any frame has run, since there is nothing to wait for.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(time.TimeScale(), 0.5f);
    EXPECT_EQ(sdk.ShowCalls(), 0);
}

TEST_F(AdsTest, CompletedShowingAnswersTrueOnceWithOneEventAndRestoresTheScale)
{
    // The closed and the reward notifications come in either order, in one frame or two.
    struct Case
    {
        const char* name;
        bool rewardFirst;
        bool sameFrame;
    };
    for (const Case c : {Case{"reward, closed", true, true}, Case{"closed, reward", false, true},
                         Case{"reward | closed", true, false}, Case{"closed | reward", false, false}})
    {
        SCOPED_TRACE(c.name);
        answers.clear();
        analytics.Clear();
        sdk.FireLoaded();
        time.SetTimeScale(0.5f);
        // Works right after FireLoaded with no frame between: the showing starts inside this call
        // and the time scale drops to 0 at once.
        Ask(owner, "second_chance");
        EXPECT_EQ(time.TimeScale(), 0.0f);
        EXPECT_TRUE(answers.empty());
        const auto first = [&] { c.rewardFirst ? sdk.FireUserEarnedReward() : sdk.FireClosed(); };
        const auto second = [&] { c.rewardFirst ? sdk.FireClosed() : sdk.FireUserEarnedReward(); };
        first();
        // When the notifications are split, a frame runs with only one of them known. Closed alone
        // must not discard the request, because the reward may still follow in a later frame.
        if (!c.sameFrame) Frame();
        second();
        Frame();
        // A further frame would expose a second answer or a second event for the same showing.
        Frame();
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_EQ(AdEvents(), std::vector<std::string>{"ads:second_chance"});
        EXPECT_EQ(time.TimeScale(), 0.5f);
    }
    // One request from the fixture plus one for each of the four closes.
    EXPECT_EQ(sdk.LoadRequests().size(), 5u) << "a new load after every close";
}

TEST_F(AdsTest, ClosedEarlyAnswersNothingAndTheNextShowingWorks)
{
    sdk.FireLoaded();
    Ask(owner);
    // Closed with no reward: the callback is not called at all, while false is kept for an
    // advertisement that could not be shown.
    sdk.FireClosed();
    Frame();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_TRUE(AdEvents().empty());

    Ask(owner);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the next one is still loading";
    sdk.FireLoaded();
    Ask(owner, "pack");
    sdk.FireUserEarnedReward();
    sdk.FireClosed();
    Frame();
    // The first entry comes from asking during the load, the second from the rewarded showing; the
    // showing closed early added none.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"ads:pack"});
}

TEST_F(AdsTest, FailureToShowAnswersFalseAndRestoresTheScale)
{
    sdk.FireLoaded();
    time.SetTimeScale(0.25f);
    Ask(owner);
    sdk.FireFailedToShow({3, "no fill"});
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(time.TimeScale(), 0.25f);
}

TEST_F(AdsTest, LoadFailureAnswersFalseForTheRestOfTheRun)
{
    Platform::Testing::LogCapture log;
    sdk.FireFailedToLoad({2, "network"});
    Frame();
    // Asking again after the failure must not start another load. The request count stays at the
    // fixture's one, and the log below holds just the single failure line.
    for (int i = 0; i < 3; ++i)
    {
        Ask(owner);
        Frame();
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(sdk.LoadRequests().size(), 1u);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"HandleRewardedAdFailedToLoad event received with message: network"});
}

TEST_F(AdsTest, LogsEveryNotificationAsItArrives)
{
    Platform::Testing::LogCapture log;
    sdk.FireLoaded();
    Ask(owner);
    sdk.FireOpening();
    sdk.FireUserEarnedReward();
    sdk.FireClosed();
    // No Frame runs in this test, so each line must be written when the notification arrives and
    // not when it is acted on.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"HandleRewardedAdLoaded event received",
                                                     "HandleRewardedAdOpening event received",
                                                     "HandleRewardedAdRewarded event received for ",
                                                     "HandleRewardedAdClosed event received"}));
}

TEST_F(AdsTest, NotificationsFromAnotherThreadAreActedOnInTheFrame)
{
    // Joined before asking, so the advertisement is certain to count as loaded by then.
    std::thread([&] { sdk.FireLoaded(); }).join();
    Ask(owner);
    std::thread worker(
        [&]
        {
            sdk.FireUserEarnedReward();
            sdk.FireClosed();
        });
    // Frames run while the notifications arrive: nothing is answered off the main loop.
    for (int i = 0; i < 50; ++i)
        Frame();
    // The worker may finish before, during or after the fifty frames. Joining and then running one
    // more frame makes sure that both notifications are handled before the checks. `answers` has
    // no lock, so the callback may run only on this thread.
    worker.join();
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(time.TimeScale(), 1.0f);
}

TEST_F(AdsTest, AnswerForAGoneOwnerIsDropped)
{
    for (const bool rewarded : {true, false})
    {
        SCOPED_TRACE(rewarded);
        answers.clear();
        sdk.FireLoaded();
        Platform::GameObject& offer = scene.CreateObject("Reloaded Offer");
        Ask(offer);
        // The following Frame completes the removal, so the owner is gone before the service
        // reports anything.
        scene.Destroy(offer);
        Frame();
        if (rewarded)
        {
            sdk.FireUserEarnedReward();
            sdk.FireClosed();
        }
        else
        {
            sdk.FireFailedToShow({1, "gone"});
            sdk.FireClosed();
        }
        Frame();
        EXPECT_TRUE(answers.empty());
        // Dropping the answer must not skip the rest of the ending: a scale left at 0 would freeze
        // the game.
        EXPECT_EQ(time.TimeScale(), 1.0f);
    }
}

TEST_F(AdsTest, SurvivesASceneReload)
{
    // An empty builder is enough here: what is checked is that the service is the same object
    // after the contents of the scene were replaced.
    scene.SetBuilder([](Platform::Scene&) {});
    scene.Load();
    scene.ReloadScene();
    Frame();
    EXPECT_EQ(Ads::Instance(), &ads);
}

} // namespace
} // namespace Veltmoor
