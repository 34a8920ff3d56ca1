#include "app/Game.h"

#include "content/demo/DemoScene.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/engine/Engine.h"

#include <SDL.h>

#include <filesystem>

namespace Veltmoor::App
{

using namespace Platform;

int RunGame(const Options& options)
{
    if (options.headless)
    {
        // No display and no sound card: SDL's dummy drivers keep its subsystems usable.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    std::string error;
    const std::filesystem::path dataPath = options.dataDir.empty() ? DataFolder::DefaultPath() : std::filesystem::path(options.dataDir);
    auto folder = DataFolder::Open(dataPath, &error);
    if (!folder)
    {
        Log::Error("cannot use the data folder: ", error);
        return 1;
    }

    EngineDef def;
    def.headless = options.headless;
    def.offscreenPixels = options.headless && !options.screenshot.empty();
    def.seed = options.seed;
    Engine engine(def);
    engine.GetScene().SetBuilder(&Demo::BuildDemoScene);
    engine.GetScene().Load();

    const bool capture = !options.screenshot.empty();
    if (options.frames > 0)
    {
        if (options.frames > 1) engine.Run(options.frames - 1);
        if (capture) engine.CaptureNextFrame(options.screenshot);
        engine.RunFrame();
    }
    else
    {
        engine.Run();
        if (capture)
        {
            engine.CaptureNextFrame(options.screenshot);
            engine.RunFrame();
        }
    }
    return 0;
}

} // namespace Veltmoor::App
