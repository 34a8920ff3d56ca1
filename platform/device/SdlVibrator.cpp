/*
 * Plays vibrations as rumble on one SDL game controller. Every DoVibrate goes through
 * EnsureController, which drops an unplugged controller and looks for another, so hot-plugging
 * needs no event handling here. If the subsystem did not start, no controller is ever opened and
 * vibrations do nothing.
 */
#include "platform/device/SdlVibrator.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

namespace Veltmoor::Platform
{

void SdlVibrator::CloseController::operator()(_SDL_GameController* controller) const
{
    SDL_GameControllerClose(controller);
}

SdlVibrator::SdlVibrator(int apiLevel) : apiLevel_(apiLevel)
{
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!subsystemStarted_) Log::Warning("vibration unavailable: ", SDL_GetError());
    EnsureController();
}

SdlVibrator::~SdlVibrator()
{
    // The controller must be closed while the subsystem is still running, so it is not left to the
    // member's own destructor.
    controller_.reset();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Only examines the controller already held; searching for a new one is left to EnsureController.
bool SdlVibrator::HasVibrator() const
{
    return controller_ && SDL_GameControllerGetAttached(controller_.get()) &&
           SDL_GameControllerHasRumble(controller_.get());
}

bool SdlVibrator::EnsureController()
{
    if (!subsystemStarted_) return false;
    if (controller_ && !SDL_GameControllerGetAttached(controller_.get())) controller_.reset();
    if (!controller_)
    {
        for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        {
            if (!SDL_IsGameController(i)) continue;
            controller_.reset(SDL_GameControllerOpen(i));
            // A controller without rumble is closed again, and the loop goes on to the next
            // device.
            if (controller_ && !SDL_GameControllerHasRumble(controller_.get())) controller_.reset();
        }
        if (controller_)
        {
            // Re-arms the "no controller" message, so losing this controller later is logged once
            // more.
            reportedMissing_ = false;
            Log::Info("vibration on controller \"", SDL_GameControllerName(controller_.get()), "\"");
        }
    }
    if (!controller_ && !reportedMissing_)
    {
        reportedMissing_ = true;
        Log::Info("no controller with rumble; vibrations are not played");
    }
    return controller_ != nullptr;
}

void SdlVibrator::DoVibrate(std::int64_t durationMs, int amplitude)
{
    if (!EnsureController()) return;
    // The default of 160 becomes 160 * 257 = 41120, and amplitude 1 becomes 257.
    const int strength = amplitude == DefaultAmplitude ? DefaultRumbleAmplitude : amplitude;
    // 255 * 257 = 65535: the 1..255 scale spread over the motor's full range.
    const auto intensity = static_cast<Uint16>(strength * 257);
    // SDL takes 32-bit milliseconds; without the clamp a longer duration would wrap to a short
    // one.
    const auto duration =
        static_cast<Uint32>(std::min<std::int64_t>(durationMs, std::numeric_limits<Uint32>::max()));
    if (SDL_GameControllerRumble(controller_.get(), intensity, intensity, duration) != 0)
        Log::Warning("rumble failed: ", SDL_GetError());
}

void SdlVibrator::DoCancel()
{
    // Zero strength on both motors stops a rumble in progress.
    if (controller_) SDL_GameControllerRumble(controller_.get(), 0, 0, 0);
}

} // namespace Veltmoor::Platform
