// A headless engine pays for pixels only once a picture is asked for.
#include "platform/engine/Engine.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Veltmoor::Platform;

TEST(EngineCapture, HeadlessFramesDrawNoPixelsUntilACaptureAsksForThem)
{
    EngineDef def;
    def.headless = true;
    Engine engine(def);
    engine.RunFrame();
    Image pixels;
    // False means that the backend has no picture to hand out.
    EXPECT_FALSE(engine.Render().Backend().ReadPixels(pixels))
        << "a headless frame drew pixels nobody asked for";

    Testing::TempDir dir;
    const std::filesystem::path shot = dir.Path() / "frame.png";
    // The request must come before RunFrame, because it applies to the frame that follows. Whether
    // the file was written is known only once that frame has finished.
    engine.CaptureNextFrame(shot.string());
    engine.RunFrame();
    EXPECT_TRUE(engine.LastCaptureWritten());
    EXPECT_TRUE(std::filesystem::exists(shot));
}
