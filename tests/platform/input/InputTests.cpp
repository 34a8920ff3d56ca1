#include "platform/input/Input.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;

namespace
{
struct UiBand
{
    bool Over(Vector2 p) { return p.y < 100; }
};

SDL_Event Mouse(Uint32 type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION)
    {
        e.motion.x = x;
        e.motion.y = y;
    }
    else
    {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x = 0.5f, float y = 0.5f)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
} // namespace

TEST(Input, FingerPhasesAcrossFrames)
{
    Input input;
    input.PointerDown(0, {10, 500});
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(input.Fingers()[0].phase, FingerPhase::Began);
    input.EndFrame();
    EXPECT_EQ(input.Fingers()[0].phase, FingerPhase::Stationary);
    input.PointerMove(0, {30, 500});
    EXPECT_EQ(input.Fingers()[0].phase, FingerPhase::Moved);
    EXPECT_EQ(input.Fingers()[0].delta, (Vector2{20, 0}));
    input.EndFrame();
    input.PointerUp(0, {30, 500});
    EXPECT_EQ(input.Fingers()[0].phase, FingerPhase::Ended);
    EXPECT_FALSE(input.AnyDown());
    input.EndFrame();
    EXPECT_TRUE(input.Fingers().empty());
}

// A tap that goes down and up between two frames still reads as a touch in the frame it happened, and
// only there; a finger lifted after being held does not.
TEST(Input, ATouchDownIsToldForItsFrameEvenWhenTheFingerLiftedAgain)
{
    Input input;
    input.PointerDown(0, {10, 500});
    input.PointerUp(0, {10, 500});
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(input.Fingers()[0].phase, FingerPhase::Ended);
    EXPECT_TRUE(input.Fingers()[0].downThisFrame);
    input.EndFrame();
    input.PointerDown(1, {20, 500});
    input.EndFrame();
    EXPECT_FALSE(input.Fingers()[0].downThisFrame);
    input.PointerUp(1, {20, 500});
    EXPECT_FALSE(input.Fingers()[0].downThisFrame);
}

TEST(Input, PressOnUiIsNotAPlayfieldFinger)
{
    Input input;
    UiBand band;
    input.SetOverUiQuery(Input::OverUiQuery::Bind<&UiBand::Over>(&band));
    input.PointerDown(1, {50, 50});
    EXPECT_EQ(input.FirstPlayfieldFinger(), nullptr);
    input.PointerMove(1, {50, 900}); // dragging off the button keeps it a UI press
    EXPECT_EQ(input.FirstPlayfieldFinger(), nullptr);
    input.PointerDown(2, {50, 900});
    ASSERT_NE(input.FirstPlayfieldFinger(), nullptr);
    EXPECT_EQ(input.FirstPlayfieldFinger()->id, 2);
}

TEST(Input, TheFirstFingerIsOfferedWithWhereItIsNow)
{
    // What the turret reads: the first finger down, and whether that finger is over UI at this moment.
    Input input;
    UiBand band; // UI over the top 100 pixels
    input.SetOverUiQuery(Input::OverUiQuery::Bind<&UiBand::Over>(&band));
    EXPECT_EQ(input.FirstFinger(), nullptr);

    input.PointerDown(1, {50, 50});  // on a button
    input.PointerDown(2, {50, 900}); // then on the playfield
    ASSERT_NE(input.FirstFinger(), nullptr);
    EXPECT_EQ(input.FirstFinger()->id, 1); // not the first playfield finger
    EXPECT_TRUE(input.IsOverUiNow(*input.FirstFinger()));

    input.EndFrame();
    input.PointerMove(1, {50, 700}); // slides off the button
    EXPECT_EQ(input.FirstFinger()->id, 1);
    EXPECT_FALSE(input.IsOverUiNow(*input.FirstFinger()));
    EXPECT_TRUE(input.FirstFinger()->overUi); // it still started there

    input.PointerUp(1, {50, 700}); // the first finger leaves: the next one down takes its place
    EXPECT_EQ(input.FirstFinger()->id, 2);
    input.EndFrame();
    EXPECT_EQ(input.FirstFinger()->id, 2);
    EXPECT_FALSE(input.IsOverUiNow(*input.FirstFinger()));

    struct Everywhere
    {
        bool Over(Vector2) { return true; }
    } panel; // a full-screen panel opens under the held finger
    input.SetOverUiQuery(Input::OverUiQuery::Bind<&Everywhere::Over>(&panel));
    EXPECT_TRUE(input.IsOverUiNow(*input.FirstFinger()));

    input.CancelAll();
    EXPECT_EQ(input.FirstFinger(), nullptr);
}

TEST(Input, MouseEventsMapIntoTheLetterboxedViewport)
{
    Input input;
    // A 2x display whose game area starts 100 output pixels from the left.
    input.SetViewport({100, 0, 540, 960}, 2.0f, {370, 480});
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 150, 240));
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(input.Fingers()[0].position, (Vector2{200, 480}));
    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 160, 240));
    EXPECT_EQ(input.Fingers()[0].position, (Vector2{220, 480}));
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 160, 240));
    EXPECT_FALSE(input.AnyDown());
}

// A quick second tap can lift one finger and put another down between two frames; the finger that
// ended this frame is still listed, so the new one must be told apart from it.
TEST(Input, IdsAreNotReusedWithinTheFrameTheyEnded)
{
    Input input;
    input.HandleEvent(Touch(SDL_FINGERDOWN, 100));
    input.EndFrame();
    input.HandleEvent(Touch(SDL_FINGERUP, 100));
    input.HandleEvent(Touch(SDL_FINGERDOWN, 200));
    ASSERT_EQ(input.Fingers().size(), 2u);
    const int ended = input.Fingers()[0].id;
    const int began = input.Fingers()[1].id;
    EXPECT_NE(ended, began);
    EXPECT_EQ(input.FindFinger(began)->phase, FingerPhase::Began);
    input.EndFrame();
    input.HandleEvent(Touch(SDL_FINGERUP, 200));
    input.EndFrame();
    input.HandleEvent(Touch(SDL_FINGERDOWN, 300));
    EXPECT_EQ(input.Fingers().back().id, ended); // free slots are reused from the next frame on

    // Focus loss cancels every finger; touches that follow in the same frame get fresh ids.
    input.CancelAll();
    input.HandleEvent(Touch(SDL_FINGERDOWN, 400));
    EXPECT_EQ(input.FindFinger(input.Fingers().back().id)->phase, FingerPhase::Began);

    // The mouse is always id 0: a click within one frame leaves the new press findable.
    Input mouse;
    mouse.PointerDown(0, {1, 1});
    mouse.PointerUp(0, {1, 1});
    mouse.PointerDown(0, {2, 2});
    EXPECT_EQ(mouse.FindFinger(0)->phase, FingerPhase::Began);
}

namespace Veltmoor::Platform
{
namespace
{

TEST(Input, EscapeIsTheBackKeyForOneFrameAndAHeldKeyDoesNotRepeatIt)
{
    struct Case
    {
        SDL_Keycode key;
        Uint8 repeat;
        bool back;
    };
    for (const Case& c : {Case{SDLK_ESCAPE, 0, true}, Case{SDLK_AC_BACK, 0, true},
                          Case{SDLK_ESCAPE, 1, false}, Case{SDLK_SPACE, 0, false}})
    {
        Input input;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.key;
        e.key.repeat = c.repeat;
        EXPECT_FALSE(input.HandleEvent(e)) << "not a pointer event";
        EXPECT_EQ(input.BackPressed(), c.back) << c.key;
        input.EndFrame();
        EXPECT_FALSE(input.BackPressed());
    }
}

} // namespace
} // namespace Veltmoor::Platform
