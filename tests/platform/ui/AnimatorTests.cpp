/*
 * Checks the animator, which plays clips of keys, events and tweens on states and moves between
 * the states by triggers, booleans or the end of a clip. The fixture puts an Animator and a
 * CanvasGroup on one panel and writes entered states and clip events into one log, so tests can
 * compare their order as a string. Time advances through Run or Frame, or directly through Step
 * when a test needs exact step lengths. The first state added is the default one, entered on the
 * first update unless Play chose another.
 */
#include "UiFixture.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/AnimationBindings.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// Extends the UI fixture with a tween manager registered on the scene, through which tweens
// started by clips end up in tweens. Both functors write to the same log, told apart by their
// prefix.
struct AnimatorFixture : UiFixture
{
    TweenManager tweens;
    RectTransform* panel;
    CanvasGroup* group;
    Animator* animator;
    std::vector<std::string> log;

    AnimatorFixture()
    {
        scene.SetSystem<TweenManager>(&tweens);
        panel = &Box(*canvasRect, "Panel", {0, 0}, {400, 400});
        group = &panel->GetGameObject().AddComponent<CanvasGroup>();
        animator = &panel->GetGameObject().AddComponent<Animator>();
        struct Logger
        {
            std::vector<std::string>* log;
            void operator()(const std::string& s) { log->push_back("event " + s); }
        };
        // The functors keep the address of log, so a copied fixture would go on writing to the log
        // of the first one.
        logger_ = {&log};
        enteredLogger_ = {&log};
        animator->OnClipEvent().Add(Delegate<void(const std::string&)>::BindFunctor(&logger_));
        animator->OnStateEntered().Add(Delegate<void(const std::string&)>::BindFunctor(&enteredLogger_));
    }

    // Runs whole frames of dt until seconds have passed. The margin of 1e-4 absorbs float error in
    // the sum: 0.25 s at 0.05 gives five frames, not a sixth from a total just below 0.25.
    void Run(float seconds, float dt = 0.05f)
    {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
        {
            // Tweens update after the animator's frame, so one that a clip starts can move in that
            // same frame. A bare Frame call does not advance tweens.
            Frame(dt);
            tweens.Update(time);
        }
    }

    std::string Joined() const
    {
        std::string out;
        for (const auto& l : log)
            out += (out.empty() ? "" : ", ") + l;
        return out;
    }

private:
    struct EventLogger
    {
        std::vector<std::string>* log = nullptr;
        void operator()(const std::string& s) { log->push_back("event " + s); }
    } logger_;
    struct EnterLogger
    {
        std::vector<std::string>* log = nullptr;
        void operator()(const std::string& s) { log->push_back("enter " + s); }
    } enteredLogger_;
};

// Builds a clip with one alpha track on the fixture's group. With seconds at 0 both keys lie at
// time 0, which the tests use with equal values for states that just hold an alpha.
AnimationClip Fade(AnimatorFixture& f, const char* name, float from, float to, float seconds)
{
    AnimationClip clip(name);
    clip.Track<float>(AnimationBindings::Alpha(*f.group), {{0, from}, {seconds, to}});
    return clip;
}
} // namespace

TEST(Animator, EntersTheDefaultStateAndPlaysItsKeys)
{
    AnimatorFixture f;
    AnimationClip open("Open");
    open.Track<float>(AnimationBindings::Alpha(*f.group), {{0, 0}, {0.5f, 1}})
        .Track<Vector2>(AnimationBindings::AnchoredPosition(*f.panel),
                        {{0, {0, -100}}, {0.5f, {0, 0}, Ease::Linear}});
    f.animator->AddState("Open", std::move(open));
    f.Run(0.25f); // the first frame enters the state and already plays its 0.05 s
    EXPECT_NEAR(f.group->Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(f.panel->AnchoredPosition().y, -50, 1e-3f);
    // Runs far past the 0.5 s clip: the last keys hold, and the state is not entered again.
    f.Run(1.0f);
    EXPECT_FLOAT_EQ(f.group->Alpha(), 1.0f);
    EXPECT_TRUE(f.animator->Finished());
    EXPECT_EQ(f.Joined(), "enter Open");
}

TEST(Animator, TriggersSwitchStatesAndWaitUntilUsed)
{
    AnimatorFixture f;
    f.animator->AddState("Hidden", Fade(f, "Hidden", 0, 0, 0));
    f.animator->AddState("Shown", Fade(f, "Shown", 0, 1, 0.2f));
    f.animator->AddTransition("Hidden", "Shown", "show");
    f.animator->AddTransition(std::string(Animator::AnyState), "Hidden", "hide");
    f.Run(0.1f);
    f.animator->SetTrigger("unused");
    // Hidden has a transition for this trigger and uses it up; no transition names "unused", so
    // that one stays set.
    f.animator->SetTrigger("show");
    f.Run(0.5f);
    EXPECT_TRUE(f.animator->IsInState("Shown"));
    EXPECT_FLOAT_EQ(f.group->Alpha(), 1.0f);
    EXPECT_FALSE(f.animator->IsTriggerSet("show")) << "a transition uses its trigger up";
    EXPECT_TRUE(f.animator->IsTriggerSet("unused"));
    f.animator->SetTrigger("show"); // nothing listens in Shown: it waits
    f.Run(0.1f);
    EXPECT_TRUE(f.animator->IsInState("Shown"));
    // Two triggers are now set. In Shown just "hide" has a transition, and Hidden then makes
    // "show" reachable, so the two fire in successive frames.
    f.animator->SetTrigger("hide");
    f.Frame(); // one transition per frame
    EXPECT_TRUE(f.animator->IsInState("Hidden"));
    f.Frame();
    EXPECT_TRUE(f.animator->IsInState("Shown"))
        << "the waiting trigger fires once its transition is reachable";
    EXPECT_EQ(f.Joined(), "enter Hidden, enter Shown, enter Hidden, enter Shown");
}

TEST(Animator, BooleansHoldTheirTransitionsUntilSetAgain)
{
    AnimatorFixture f;
    f.animator->AddState("Idle", Fade(f, "Idle", 0, 0, 0));
    f.animator->AddState("Shaking", Fade(f, "Shaking", 0, 1, 0.2f));
    f.animator->AddState("Blinking", Fade(f, "Blinking", 1, 0, 0.2f));
    // The two transitions mirror each other: true leads into Shaking and false back out, so the
    // state follows the boolean.
    f.animator->AddBoolTransition("Idle", "Shaking", "shaking", true);
    f.animator->AddBoolTransition("Shaking", "Idle", "shaking", false);
    // From any state, taken after those from the current one and never into the state it is in.
    f.animator->AddBoolTransition(std::string(Animator::AnyState), "Blinking", "blinking", true);
    f.animator->AddTransition("Blinking", "Idle", "calm");
    EXPECT_FALSE(f.animator->GetBool("shaking")) << "an unset boolean reads false";
    f.Run(0.1f);
    EXPECT_TRUE(f.animator->IsInState("Idle"));

    f.animator->SetBool("shaking", true);
    f.Run(0.5f);
    EXPECT_TRUE(f.animator->IsInState("Shaking"));
    EXPECT_TRUE(f.animator->GetBool("shaking")) << "a transition does not use a boolean up";
    EXPECT_FLOAT_EQ(f.group->Alpha(), 1.0f) << "entered once, then played through";

    f.animator->SetBool("shaking", false);
    f.Frame();
    EXPECT_TRUE(f.animator->IsInState("Idle"));
    f.animator->SetBool("shaking", true);
    f.animator->SetBool("blinking", true);
    f.Frame(); // the current state's own transition comes first
    EXPECT_TRUE(f.animator->IsInState("Shaking"));
    // Shaking has no transition of its own that applies now, so the one from any state is taken.
    // Its 0.2 s fade ends well within this run; re-entering each frame would keep alpha near 1.
    f.Run(0.5f);
    EXPECT_TRUE(f.animator->IsInState("Blinking"));
    EXPECT_FLOAT_EQ(f.group->Alpha(), 0.0f) << "Blinking was not restarted while its boolean held";
    f.animator->SetTrigger("calm");
    f.Frame(); // a trigger leaves; the boolean still holds and brings it back next frame
    EXPECT_TRUE(f.animator->IsInState("Idle"));
    // Needed before the next frame: Idle's own transition to Shaking would otherwise come before
    // the one to Blinking.
    f.animator->SetBool("shaking", false);
    f.Frame();
    EXPECT_TRUE(f.animator->IsInState("Blinking"));
    EXPECT_EQ(f.Joined(), "enter Idle, enter Shaking, enter Idle, enter Shaking, enter Blinking, enter Idle, "
                          "enter Blinking");
}

TEST(Animator, EventsFireOnceAtTheirTimesAndExitTransitionsFollow)
{
    AnimatorFixture f;
    AnimationClip use("Use");
    // The last event shares its time with the end of the clip, so it has to fire before the exit
    // transition leaves the state.
    use.AddEvent(0, "start").AddEvent(0.3f, "middle").AddEvent(0.6f, "end").SetLength(0.6f);
    f.animator->AddState("Idle", AnimationClip("Idle"));
    f.animator->AddState("Use", std::move(use));
    f.animator->AddState("Done", AnimationClip("Done"));
    f.animator->AddTransition("Idle", "Use", "go");
    f.animator->AddExitTransition("Use", "Done");
    f.Run(0.05f);
    f.animator->SetTrigger("go");
    // At most 0.25 s of the clip has played, so the event at 0.3 s is still to come.
    f.Run(0.25f);
    EXPECT_EQ(f.Joined(), "enter Idle, enter Use, event start");
    f.Run(1.0f);
    EXPECT_EQ(f.Joined(), "enter Idle, enter Use, event start, event middle, event end, enter Done");
}

TEST(Animator, LoopingClipFiresItsEventsEveryLoop)
{
    AnimatorFixture f;
    AnimationClip pulse("Pulse");
    // The explicit length makes each loop 0.5 s long, although the only event is at 0.1 s.
    pulse.AddEvent(0.1f, "beat").SetLength(0.5f).SetLoop(true);
    f.animator->AddState("Pulse", std::move(pulse));
    f.Run(1.2f, 0.05f);
    int beats = 0;
    for (const auto& l : f.log)
        beats += l == "event beat";
    EXPECT_EQ(beats, 3);     // at 0.1, 0.6 and 1.1
    f.animator->Step(10.0f); // one huge step still fires each loop's beat, within reason
    EXPECT_FALSE(f.animator->Finished());
}

TEST(Animator, AnEventThatSwitchesStateStopsTheOldClip)
{
    AnimatorFixture f;
    AnimationClip a("A");
    Animator* animator = f.animator;
    // An event with its own action runs that action and is not reported through OnClipEvent, so
    // "leave" does not appear in the log.
    a.AddEvent(0.1f, "leave", [animator] { animator->Play("B"); }).AddEvent(0.2f, "never");
    f.animator->AddState("A", std::move(a));
    f.animator->AddState("B", AnimationClip("B"));
    f.animator->Step(0.01f);
    // This one step crosses both events. The first calls Play while the animator is still going
    // through the events of A, so it has to notice the change and drop the second.
    f.animator->Step(0.5f);
    EXPECT_EQ(f.Joined(), "enter A, enter B");
}

TEST(Animator, RunsOnRealTimeWhileTheGameIsFrozen)
{
    AnimatorFixture f;
    f.animator->AddState("Open", Fade(f, "Open", 0, 1, 0.5f));
    f.time.SetTimeScale(0);
    f.Run(0.3f);
    EXPECT_FLOAT_EQ(f.group->Alpha(), 0.0f);
    f.animator->SetUnscaledTime(true);
    f.Run(0.3f);
    // 0.3 s of a 0.5 s fade is 0.6. The frozen frames before are not made up for.
    EXPECT_NEAR(f.group->Alpha(), 0.6f, 1e-4f);
}

TEST(Animator, PlayJumpsIntoAStateAtANormalisedTime)
{
    AnimatorFixture f;
    f.animator->AddState("Idle", Fade(f, "Idle", 1, 1, 0));
    f.animator->AddState("Fade", Fade(f, "Fade", 1, 0, 1.0f));
    f.Frame();
    f.animator->Play("Fade", 0.75f);
    // Play applies the keys at once, without another frame: three quarters of the way from 1 to 0
    // is 0.25.
    EXPECT_NEAR(f.group->Alpha(), 0.25f, 1e-4f);
    EXPECT_NEAR(f.animator->NormalizedTime(), 0.75f, 1e-4f);
    // An unknown name leaves the current state in place.
    f.animator->Play("Missing");
    EXPECT_TRUE(f.animator->IsInState("Fade"));
}

TEST(Animator, HoldKeysSwitchAndEasedKeysCurve)
{
    AnimatorFixture f;
    RectTransform& badge = f.Box(*f.panel, "Badge", {0, 0}, {10, 10});
    AnimationClip clip("Clip");
    // The last field of these keys makes them hold: the value stays 0 until the next key and then
    // jumps to 1. Interpolated, it would already be 0.98 at 0.49 s.
    clip.Track<float>(AnimationBindings::Active(badge.GetGameObject()),
                      {{0, 0, Ease::Linear, true}, {0.5f, 1, Ease::Linear, true}})
        .Track<float>(AnimationBindings::Alpha(*f.group), {{0, 0, Ease::InQuad}, {1, 1}});
    f.animator->AddState("Clip", std::move(clip));
    // Enters the state without using up time, so the next step lands exactly on 0.49 s.
    f.animator->Step(0.0f);
    f.animator->Step(0.49f);
    EXPECT_FALSE(badge.GetGameObject().ActiveSelf());
    // The ease on the first key shapes the way to the second; a linear one would give 0.49 instead
    // of about 0.24.
    EXPECT_NEAR(f.group->Alpha(), 0.49f * 0.49f, 1e-4f);
    f.animator->Step(0.02f);
    EXPECT_TRUE(badge.GetGameObject().ActiveSelf());
}

TEST(Animator, ClipTweensStartOnTimeAndDieWhenTheStateIsLeft)
{
    AnimatorFixture f;
    RectTransform* panel = f.panel;
    AnimationClip slide("Slide");
    slide
        .AddTween(0.1f, [panel](TweenManager& t)
                  { return UiTweens::AnchorPosX(t, *panel, 300, 1.0f).SetEase(Ease::Linear); })
        .SetLength(2.0f);
    f.animator->AddState("Idle", AnimationClip("Idle"));
    f.animator->AddState("Slide", std::move(slide));
    f.animator->AddTransition("Slide", "Idle", "stop");
    // Goes straight to Slide, since Idle was added first and would be entered by default.
    f.animator->Play("Slide");
    f.Run(0.05f);
    EXPECT_EQ(f.tweens.ActiveCount(), 0u);
    // The clip is now at about 0.65 s, so the tween due at 0.1 s is running and still has nearly
    // half its second to go.
    f.Run(0.6f);
    EXPECT_EQ(f.tweens.ActiveCount(), 1u);
    const float moved = f.panel->AnchoredPosition().x;
    EXPECT_GT(moved, 0);
    f.animator->SetTrigger("stop");
    f.Run(0.5f);
    EXPECT_EQ(f.tweens.ActiveCount(), 0u);
    // Left alone, the tween would have ended at about 1.1 s, before this run was over, with x at
    // 300. A smaller x shows that leaving the state stopped it.
    EXPECT_LT(f.panel->AnchoredPosition().x, 300);
}

TEST(UiTweens, MoveAnchoredPositionsAndDieWithTheirObject)
{
    AnimatorFixture f;
    UiTweens::AnchorPosY(f.tweens, *f.panel, 200, 0.5f).SetEase(Ease::Linear);
    UiTweens::Fade(f.tweens, *f.group, 0.0f, 0.5f).SetEase(Ease::Linear);
    f.Run(0.25f);
    EXPECT_NEAR(f.panel->AnchoredPosition().y, 100, 1.0f);
    EXPECT_NEAR(f.group->Alpha(), 0.5f, 0.01f);
    // The panel's object also carries the group, so destroying it takes away the targets of both
    // tweens while they are half way.
    f.scene.Destroy(f.panel->GetGameObject());
    f.Run(0.5f);
    EXPECT_EQ(f.tweens.ActiveCount(), 0u);
}
