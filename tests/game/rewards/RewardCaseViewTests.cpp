// The case on screen: the tap that opens it, the advertisement's one repeat, closing, and the daily case
// that shows its prizes one by one. A bare scene has no tweens, so every animation step completes at once.
#include "game/foundation/IAds.h"
#include "game/foundation/SingletonHome.h"
#include "game/rewards/DailySubscriptionCaseView.h"
#include "game/rewards/RewardCaseTween.h"
#include "game/rewards/RewardCaseView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace Veltmoor
{
namespace
{

using Platform::GameObject;

// Answers every request with the next scripted result, and counts the requests.
class ScriptedAds final : public IAds
{
public:
    // Calls back before it returns, so a test can check the view right after the press. With no
    // answers left the result is false, the same as a failed advertisement, and the request is
    // still recorded.
    void LoadRewardAd(const Platform::Object&, RewardAction action, std::string_view adsId) override
    {
        placements.emplace_back(adsId);
        action(answers.empty() ? false : answers.front());
        if (!answers.empty()) answers.erase(answers.begin());
    }
    bool IsShowing() const override { return false; }

    std::vector<bool> answers;
    std::vector<std::string> placements;
};

class RewardCaseViewTest : public ::testing::Test
{
protected:
    // The case's parts, as the content builds them.
    CommonRewardCaseView::Parts Parts(GameObject& root)
    {
        Platform::RectTransform::Of(root);
        // Makes a named child of the root and gives it a RectTransform at once, so the tween's
        // parts can be taken as rectangles.
        auto child = [&](const char* name) -> GameObject&
        {
            GameObject& object = scene.CreateObject(name, &root);
            Platform::RectTransform::Of(object);
            return object;
        };
        GameObject& caseObject = child("Case");
        GameObject& buttons = child("Buttons");
        GameObject& popup = child("Prize");
        RewardCaseTween::Parts moves;
        moves.drone = &Platform::RectTransform::Of(child("Drone"));
        // The tween is given the same object that carries the case image and the open button, so
        // the three move together.
        moves.droneCase = &Platform::RectTransform::Of(caseObject);
        moves.downButtons = &Platform::RectTransform::Of(buttons);
        moves.blockPanel = &child("Block").AddComponent<Platform::UiImage>();
        moves.pressToOpenHint = &child("Hint").AddComponent<Platform::UiText>();
        moves.flash = &child("Flash").AddComponent<Platform::UiImage>();
        RewardCaseTween& tween = root.AddComponent<RewardCaseTween>();
        tween.SetParts(moves);

        CommonRewardCaseView::Parts parts;
        parts.rewardCaseTween = &tween;
        parts.rewardCase = &caseObject.AddComponent<Platform::UiImage>();
        parts.openCase = &caseObject.AddComponent<Platform::Button>();
        parts.close = &child("Close").AddComponent<Platform::Button>();
        // Kept in the fixture because the tests press these buttons directly instead of asking the
        // view for them.
        open = parts.openCase;
        close = parts.close;
        more = &child("More").AddComponent<Platform::Button>();
        parts.downButtons = {parts.close, more};
        parts.rewardPopup = &popup;
        parts.rewardSkin = &popup.AddComponent<Platform::UiImage>();
        parts.rewardCount = &child("Count").AddComponent<Platform::UiText>();
        parts.caseCloseSkin = 1;
        parts.caseOpenSkin = 2;
        count = parts.rewardCount;
        return parts;
    }
    // Parts runs first because it creates the More button that SetMore needs. Only RewardCaseView
    // receives it; with if constexpr the call is not compiled for the daily view. All three
    // signals are connected before a test calls Initialize, so an early one would not be missed.
    template <typename View> View& Build()
    {
        GameObject& root = scene.CreateObject("Case");
        const CommonRewardCaseView::Parts parts = Parts(root);
        View& view = root.template AddComponent<View>();
        view.SetParts(parts);
        if constexpr (std::is_same_v<View, RewardCaseView>) view.SetMore(*more);
        connections.push_back(view.OnCaseOpened().template Connect<&RewardCaseViewTest::Opened>(this));
        connections.push_back(view.OnRewardRepeated().template Connect<&RewardCaseViewTest::Repeated>(this));
        connections.push_back(view.OnRewardEnded().template Connect<&RewardCaseViewTest::Ended>(this));
        return view;
    }
    void Opened() { told.push_back("opened"); }
    void Repeated() { told.push_back("repeated"); }
    void Ended() { told.push_back("ended"); }
    // Acts like a player's tap: a button that is not interactable ignores it. The check covers
    // that flag alone, not whether the object is active.
    static void Press(Platform::Button& button)
    {
        if (button.Interactable()) button.OnClick().Invoke();
    }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    ScriptedAds ads;
    Platform::Button* more = nullptr;
    Platform::Button* open = nullptr;
    Platform::Button* close = nullptr;
    Platform::UiText* count = nullptr;
    // One list for all three signals, so a test can check their order and that none came twice.
    std::vector<std::string> told;
    // Declared last and so destroyed first, while told and the views in the scene still exist.
    std::vector<Platform::Connection> connections;
};

TEST_F(RewardCaseViewTest, TheAdvertisementRepeatsThePrizeOnceThenTheCaseCloses)
{
    RewardCaseView& view = Build<RewardCaseView>();
    // The first request fails and the second succeeds, so one run covers both outcomes.
    ads.answers = {false, true};
    view.Initialize("case_more", ads);
    ASSERT_TRUE(view.CanOpen());
    Press(*open);
    EXPECT_EQ(told, (std::vector<std::string>{"opened"}));
    view.ShowReward(RewardCaseData(RewardCaseType::TwoLife, 2));
    EXPECT_EQ(count->Text(), "+2");

    Press(*more); // the advertisement fails: nothing changes
    EXPECT_TRUE(view.MoreShown());
    EXPECT_TRUE(view.ButtonsUsable());
    Press(*more); // watched: the case opens again for the repeat, and "more" is gone
    EXPECT_EQ(told, (std::vector<std::string>{"opened", "repeated"}));
    EXPECT_FALSE(view.MoreShown());
    // The repeated prize is shown through the same call. The press on more that follows must do
    // nothing: a third request would be answered with false, but it would still add a placement.
    view.ShowReward(RewardCaseData(RewardCaseType::TwoLife, 2));
    Press(*more);
    EXPECT_EQ(ads.placements, (std::vector<std::string>{"case_more", "case_more"})) << "one repeat only";
    Press(*close);
    EXPECT_EQ(told, (std::vector<std::string>{"opened", "repeated", "ended"}));
}

TEST_F(RewardCaseViewTest, TheDailyCaseShowsItsPrizesFromTheLastAndClosesAfterTheFirst)
{
    DailySubscriptionCaseView& view = Build<DailySubscriptionCaseView>();
    // The view goes through this list from the back: the cannon's +1 shows on opening, then +2,
    // then +50.
    view.Initialize({RewardCaseData(RewardCaseType::Gems, 50), RewardCaseData(RewardCaseType::TripleShot, 2),
                     RewardCaseData(RewardCaseType::SmallCannon, 1)});
    Press(*open);
    std::vector<std::string> shown{count->Text()};
    // These two presses on close only move on to the next prize, which is why no "ended" is
    // expected after them.
    for (int press = 0; press < 2; ++press)
    {
        Press(*close);
        shown.push_back(count->Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"+1", "+2", "+50"}));
    EXPECT_EQ(told, (std::vector<std::string>{"opened"}));
    // Three prizes take four presses: one to open, two to move on and one to close.
    Press(*close);
    EXPECT_EQ(told, (std::vector<std::string>{"opened", "ended"})) << "the fourth press closes it";
}

} // namespace
} // namespace Veltmoor
