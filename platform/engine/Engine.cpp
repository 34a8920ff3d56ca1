/*
 * Owns the systems, wires them to one scene and advances them together, one frame at a time. The
 * constructor settles on a render backend before it wires the scene and the UI, because both need
 * it, and RunFrame then takes one time step through all phases. lastCounter_ links the two ends of
 * a frame: FrameSeconds stores the start and Pace measures from it. An open window decides between
 * real and fixed time and enables event polling and pacing, so an engine whose window failed to
 * open runs these parts as a headless one does.
 */
#include "platform/engine/Engine.h"

#include "platform/core/Log.h"
#include "platform/engine/Window.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/SdlRenderBackend.h"

#include <SDL.h>

namespace Veltmoor::Platform
{

namespace
{
AudioSystemDef AudioDefFor(const EngineDef& def)
{
    AudioSystemDef audio;
    audio.headless = def.headless;
    return audio;
}

// Falls back to the null backend when no pixels are wanted or the offscreen surface cannot be
// created, so the caller gets a backend either way.
std::unique_ptr<RenderBackend> HeadlessBackend(const EngineDef& def)
{
    if (def.offscreenPixels)
        if (auto offscreen = SdlRenderBackend::Offscreen(def.width, def.height)) return offscreen;
    return std::make_unique<NullRenderBackend>(def.width, def.height);
}
} // namespace

// The tweens get a seed derived from def.seed: it differs from the one random_ gets, yet repeats
// with it. Seed 1 gives 0x7ee3.
Engine::Engine(const EngineDef& def)
    : def_(def), random_(def.seed), audio_(AudioDefFor(def)), tweens_(def.seed ^ 0x7ee2u)
{
    time_.SetTargetFrameRate(def.targetFrameRate);
    if (!def.headless)
    {
        sdlVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (!sdlVideo_) Log::Error("cannot start video: ", SDL_GetError());
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches arrive as fingers only, never twice
        window_ = std::make_unique<Window>(def.title, def.width, def.height);
        if (window_->IsOpen())
            if (auto backend = SdlRenderBackend::ForWindow(window_->Handle(), true))
                render_ = std::make_unique<RenderSystem>(std::move(backend));
        if (!render_) Log::Error("no window to draw in; running without one");
    }
    // Also reached when a window was wanted but could not be opened or drawn into; everything
    // below dereferences render_.
    if (!render_) render_ = std::make_unique<RenderSystem>(HeadlessBackend(def));
    drawsPixels_ = def.offscreenPixels;

    scene_ = std::make_unique<Scene>(time_);
    scene_->SetSystem<Input>(&input_);
    scene_->SetSystem<PhysicsWorld>(&physics_);
    scene_->SetSystem<TweenManager>(&tweens_);
    scene_->SetSystem<AudioSystem>(&audio_);
    // A raw pointer is enough: render_ keeps the same RenderSystem until the destructor, and a
    // capture swaps only the backend inside it.
    scene_->SetSystem<RenderSystem>(render_.get());
    scene_->SetSystem<UiSystem>(&ui_);
    scene_->SetSystem<Random>(&random_);
    physics_.SetStepCallback(PhysicsWorld::StepCallback::Bind<&Scene::RunFixedUpdate>(scene_.get()));
    ui_.AttachInput(input_);
    ui_.AttachRenderer(*render_);
    ui_.SetFeatherPixels(render_->Backend().EdgeFeatherPixels());
    UpdateViewport();
    // Taken after the setup, so the first windowed frame is not charged with the time spent
    // opening things.
    lastCounter_ = SDL_GetPerformanceCounter();
}

// Only stores the path; RunFrame writes the file after the next draw. A second call before that
// replaces the first path.
void Engine::CaptureNextFrame(std::string path)
{
    capturePath_ = std::move(path);
    if (!def_.headless || drawsPixels_) return;
    drawsPixels_ = true;
    if (auto offscreen = SdlRenderBackend::Offscreen(def_.width, def_.height))
    {
        render_->ReplaceBackend(std::move(offscreen));
        // The feather width comes from the backend, so it has to be read again after the swap.
        ui_.SetFeatherPixels(render_->Backend().EdgeFeatherPixels());
    }
}

void Engine::NotifyQuit()
{
    if (quitNotified_) return;
    quitNotified_ = true;
    scene_->NotifyQuit();
}

// The order matters: the scene hears of the quit while every system still exists, tweens are
// killed before the scene's objects go, the UI lets go of the renderer before it is destroyed, and
// the renderer goes before the window it draws into.
Engine::~Engine()
{
    NotifyQuit();
    tweens_.KillAll();
    scene_.reset();
    ui_.DetachRenderer();
    ui_.DetachInput();
    render_.reset();
    window_.reset();
    // SDL counts subsystem starts, so only a start that succeeded is undone.
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Engine::HasWindow() const
{
    return window_ && window_->IsOpen();
}

// Runs after each present, so a resized window is mapped correctly from the next frame's input on.
// Without a window, points and pixels are the same, hence the scale of 1.
void Engine::UpdateViewport()
{
    const Rect viewport = render_->Backend().Viewport();
    if (HasWindow())
        input_.SetViewport(viewport, window_->PixelsPerPoint(), window_->SizeInPoints());
    else
        input_.SetViewport(viewport, 1.0f, {viewport.width, viewport.height});
    ui_.SetScreenSize({viewport.width, viewport.height});
}

// Call once per frame, at its start: each call restarts lastCounter_, and a second one would
// shorten both the measured time and Pace's view of the frame. A target rate of zero or less gives
// a fixed step of 1/60 s.
float Engine::FrameSeconds()
{
    const float fixed = 1.0f / static_cast<float>(time_.TargetFrameRate() > 0 ? time_.TargetFrameRate() : 60);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double real =
        static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    // Headless frames take no real time: they are as long as the target frame, so runs repeat.
    return HasWindow() ? static_cast<float>(real) : fixed;
}

void Engine::PollEvents()
{
    if (!HasWindow()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        if (e.type == SDL_QUIT)
        {
            quit_ = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT)
        {
            HandleWindowEvent(&e);
            continue;
        }
        input_.HandleEvent(e);
    }
}

void Engine::HandleWindowEvent(const void* sdlEvent)
{
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.window.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        scene_->NotifyFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Fingers and UI pointers are cancelled before the scene hears of the lost focus, since
        // their up events may not arrive any more.
        input_.CancelAll();
        ui_.CancelPointers();
        scene_->NotifyFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        audio_.SetPaused(true);
        scene_->NotifyPause(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        audio_.SetPaused(false);
        scene_->NotifyPause(false);
        break;
    default:
        break;
    }
}

bool Engine::RunFrame()
{
    time_.BeginFrame(FrameSeconds());

    // 1. Input
    profile_.Enter(FramePhase::Input);
    PollEvents();
    ui_.ProcessInput(input_);

    // 2. Physics
    profile_.Enter(FramePhase::Physics);
    physics_.Simulate(time_);

    // 3. Update
    profile_.Enter(FramePhase::Update);
    scene_->RunUpdate();
    onTick_.Invoke();
    scene_->RunLateUpdate();

    // 4. Routines, 5. Tweens
    profile_.Enter(FramePhase::Routines);
    scene_->RunRoutines();
    profile_.Enter(FramePhase::Tweens);
    tweens_.Update(time_);

    // 6. Services
    profile_.Enter(FramePhase::Services);
    audio_.Update(time_);
    mainThread_.Drain();
    secondAccumulator_ += time_.UnscaledDeltaTime();
    if (secondAccumulator_ >= 1.0)
    {
        // The excess is dropped, not carried over: frames of 0.3 s raise the event every 1.2 s.
        secondAccumulator_ = 0;
        onSecond_.Invoke();
    }

    // 7. Draw
    profile_.Enter(FramePhase::Draw);
    render_->Render();
    if (!capturePath_.empty())
    {
        // Between drawing and presenting: a window's back buffer is undefined once shown.
        captureWritten_ = render_->SaveScreenshot(capturePath_);
        capturePath_.clear();
    }
    render_->Present();
    UpdateViewport();

    // 8. Cleanup
    profile_.Enter(FramePhase::Cleanup);
    scene_->FlushEndOfFrame();
    input_.EndFrame();
    onFrameEnd_.Invoke();
    profile_.EndFrame();
    // Comes after EndFrame, so the wait is charged to no phase.
    Pace();
    return !quit_;
}

void Engine::Pace()
{
    if (!HasWindow() || time_.TargetFrameRate() <= 0) return;
    const double budget = 1.0 / time_.TargetFrameRate();
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    // The wait is cut to whole milliseconds: at 60 frames a second with 10 ms spent, 6.67 ms are
    // left and the delay is 6. A frame over budget does not wait.
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

// Quit is tested before each frame: one requested earlier returns 0, one raised during a frame
// lets that frame finish and count.
long long Engine::Run(long long maxFrames)
{
    long long frames = 0;
    while (!quit_ && (maxFrames <= 0 || frames < maxFrames))
    {
        RunFrame();
        ++frames;
    }
    return frames;
}

} // namespace Veltmoor::Platform
