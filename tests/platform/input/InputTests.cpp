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
