// The small-cannon reward step of a won level: nothing to show closes it at once; otherwise the panel
// slides in with the cannons owned before lit, lights the new one (which then appears), waits and slides
// out before the step closes. A lost level darkens the slots.
#include "game/bonuses/SmallCannon.h"
#include "game/bonuses/SmallCannonRewardView.h"
#include "game/bonuses/SmallCannons.h"
#include "game/bonuses/SmallCannonsRewardView.h"
#include "game/bonuses/SmallCannonsSettings.h"
#include "game/bonuses/SmallCannonsView.h"
#include "game/presentation/AnimationTween.h"
#include "tests/game/bonuses/BonusesFixture.h"

#include <gtest/gtest.h>

namespace Veltmoor::Testing
{
namespace
{

// Stands in for the sliding panel and ignores the seconds it is given, so the timing seen in the
// tests is the reward view's own.
class RecordedPanel final : public AnimationTween
{
public:
    void Show(float) override { calls.push_back('S'); }
    void Hide(float) override { calls.push_back('H'); }
    std::string calls;
};

struct RewardFixture : BonusesFixture
{
    SmallCannonsSettings settings = []
    {
        SmallCannonsSettings s;
        s.saveLoadSettings = SaveLoadSettings("SmallCannons");
        // Matches the four slots made in the constructor.
        s.maxCannons = 4;
        s.minLevelForGet = 1;
        // Equal bounds take chance out of the cannon's size.
        s.minSize = s.maxSize = {1, 1, 1};
        return s;
    }();
    Platform::Factory<SmallCannon> factory{scene, "TestCannon", {}};
    SmallCannons* cannons = nullptr;
    SmallCannonsRewardView* reward = nullptr;
    RecordedPanel* panel = nullptr;
    std::vector<SmallCannonRewardView*> slots;
    int shown = 0, closed = 0;
    std::string log; // the panel's calls and the step's events, in order
    Platform::Connection shownC, closedC;

    RewardFixture()
    {
        scene.RegisterTemplate("TestCannon", [](Platform::GameObject& root)
                               { root.AddComponent<SmallCannon>().SetParts({}, root.GetTransform()); });
        Platform::GameObject& player = scene.CreateObject("Player");
        Platform::GameObject& go = scene.CreateObject("Small Cannons", &player);
        cannons = &go.AddComponent<SmallCannons>();
        cannons->SetTargetPoint(go.GetTransform());
        cannons->Construct(*level, settings, temp.Folder());
        // SpawnCannons is not called here, so cannons already owned appear only once a frame has
        // run.
        auto& view = go.AddComponent<SmallCannonsView>();
        view.Construct(*cannons, factory);

        Platform::GameObject& ui = scene.CreateObject("Reward");
        panel = &ui.AddComponent<RecordedPanel>();
        SmallCannonsRewardView::Parts parts;
        for (int i = 0; i < 4; ++i)
            parts.slots.push_back(&scene.CreateObject("Slot", &ui).AddComponent<SmallCannonRewardView>());
        // Copied before parts is moved into the view below; afterwards its list can no longer be
        // relied on.
        slots = parts.slots;
        parts.panel = panel;
        // The three times add up to 1 s: the slide in ends at 0.25 s, the wait at 0.75 s and the
        // slide out at 1 s.
        parts.showSeconds = 0.25f;
        parts.delayBeforeHide = 0.5f;
        parts.hideSeconds = 0.25f;
        reward = &ui.AddComponent<SmallCannonsRewardView>();
        reward->SetParts(std::move(parts));
        reward->Construct(*level, *cannons, random);
        // Links the two views, so that a new cannon can appear in the scene when its slot has been
        // shown.
        view.SetRewardView(reward);
        shownC = reward->OnNewCannonShowed().Connect<&RewardFixture::Shown>(this);
        closedC = reward->OnRewardWindowClosed().Connect<&RewardFixture::Closed>(this);
    }
    void Shown() { ++shown; }
    void Closed() { ++closed; }
    // One character for each slot, in slot order: "1100" means the first two are lit.
    std::string Lit() const
    {
        std::string out;
        for (const SmallCannonRewardView* slot : slots)
            out += slot->IsLit() ? '1' : '0';
        return out;
    }
    // Runs whole frames until the time is covered. The small margin keeps rounding in the summed t
    // from adding a frame: 0.3 s is 18 frames, not 19.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += Dt)
            Frame();
    }
};

TEST(SmallCannonsReward, NothingNewToShowClosesTheStepAtOnce)
{
    // No cannon is owned yet, so there is nothing to light and the panel must not be called.
    RewardFixture f;
    f.reward->ShowSmallCannonReward();
    EXPECT_EQ(f.closed, 1);
    EXPECT_EQ(f.panel->calls, "");

    // Changed after Construct, so the test counts on the settings being read when needed and not
    // copied at the start.
    f.settings.minLevelForGet = 2; // level 1 earns nothing
    f.cannons->AddCannon();
    f.reward->ShowSmallCannonReward();
    // The counter keeps running: this is the second close of the same fixture.
    EXPECT_EQ(f.closed, 2);
    EXPECT_EQ(f.panel->calls, "");
}

TEST(SmallCannonsReward, SlidesInLightsTheNewSlotWhichThenAppearsAndSlidesOut)
{
    RewardFixture f;
    f.cannons->AddCannon();
    // The first frame lets the view place the cannon already owned, so that only the next one
    // counts as new.
    f.Frame();
    ASSERT_EQ(f.cannons->Cannons().size(), 1u) << "the view makes the owned cannon at start";
    f.cannons->AddCannon(); // the won level's cannon: two owned
    f.reward->ShowSmallCannonReward();
    // Two are owned by now, but the second slot stays dark until the panel is in.
    EXPECT_EQ(f.Lit(), "1000") << "the cannon owned before";
    EXPECT_EQ(f.panel->calls, "S");
    // The three runs stop at 0.3, 0.8 and 1.1 s, each a little past one phase's end at 0.25, 0.75
    // and 1 s, so every check sees one phase finished and the next not yet.
    f.Run(0.3f);
    EXPECT_EQ(f.Lit(), "1100");
    EXPECT_EQ(f.shown, 1);
    EXPECT_EQ(f.cannons->Cannons().size(), 2u) << "the view made the cannons the count calls for";
    EXPECT_EQ(f.closed, 0);
    f.Run(0.5f);
    EXPECT_EQ(f.panel->calls, "SH");
    EXPECT_EQ(f.closed, 0);
    f.Run(0.3f);
    EXPECT_EQ(f.closed, 1);

    // Two slots are lit at this point, so the loss has something to darken.
    f.level->StartLevel();
    f.level->LoseLevel();
    EXPECT_EQ(f.Lit(), "0000");
}

} // namespace
} // namespace Veltmoor::Testing
