#include "app/Game.h"

#include "app/Bot.h"
#include "app/InputScript.h"
#include "app/SignalStop.h"
#include "content/GameScene.h"
#include "content/StateDump.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DesktopNotifications.h"
#include "platform/device/NotifySendPresenter.h"
#include "platform/device/PreferenceStore.h"
#include "platform/device/RecordedBootClock.h"
#include "platform/device/RecordingNotifications.h"
#include "platform/device/RecordingVibrator.h"
#include "platform/device/SdlVibrator.h"
#include "platform/device/SystemBootClock.h"
#include "platform/device/SystemLanguage.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/DesktopRewardedAds.h"
#include "platform/sdk/FileAnalytics.h"

#include <SDL.h>

#include <chrono>
#include <memory>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>

namespace Veltmoor::App
{

using namespace Platform;

namespace
{
/// The shipped data: VELTMOOR_DATA when set, else a data folder beside the executable, else the source
/// tree's.
std::filesystem::path ShippedDataRoot()
{
    if (const char* env = std::getenv("VELTMOOR_DATA"); env && *env) return env;
    if (char* base = SDL_GetBasePath())
    {
        const std::filesystem::path beside = std::filesystem::path(base) / "data";
        SDL_free(base);
        if (std::filesystem::exists(beside / "balance")) return beside;
    }
    return VELTMOOR_DEFAULT_DATA_DIR;
}

// Shows the desktop notifications whose moment has come, about once a second.
struct DueNotifications
{
    DesktopNotifications* notifications;
    void Show()
    {
        notifications->Poll(std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count());
    }
};

// A headless run's boot clock moves with the engine's real frame time and is written back every few
// seconds, so a run that is killed loses little of it.
void SaveClock(const RecordedBootClock& clock)
{
    if (const Status saved = clock.Save(); !saved)
        Log::Warning("the boot clock was not saved: ", saved.Error());
}

struct ClockKeeper
{
    static constexpr int SaveEverySeconds = 5;
    Engine* engine;
    RecordedBootClock* clock;
    int seconds = 0;
    void Tick() { clock->Advance(engine->GetTime().UnscaledDeltaTime()); }
    void Second()
    {
        if (++seconds % SaveEverySeconds == 0) SaveClock(*clock);
    }
};

// Writes the clock back once the game has had its quit (which saves the moments it keeps), however the
// run ends.
struct ClockAtExit
{
    explicit ClockAtExit(RecordedBootClock* clock) : clock(clock) {}
    ClockAtExit(const ClockAtExit&) = delete;
    ClockAtExit& operator=(const ClockAtExit&) = delete;
    ~ClockAtExit()
    {
        if (clock) SaveClock(*clock);
    }
    RecordedBootClock* clock;
};

const char* SignalName(int signal)
{
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

/// Runs the frames asked for, each after the script's (or the bot's) input for it; false when a scripted
/// step failed or a screenshot was asked for and could not be written. A signal ends the run between two
/// frames, as closing the window does.
bool RunFrames(Engine& engine, GameScene& game, const Options& options, InputScript* script, Bot* bot)
{
    const std::string& shot = options.screenshot;
    bool captured = false;
    for (long long n = 0; options.frames < 0 || n < options.frames; ++n)
    {
        if (const int signal = SignalStop::Received())
        {
            Log::Info(SignalName(signal), " received: quitting as if the window were closed");
            engine.RequestQuit();
        }
        std::string error;
        if (script && !engine.QuitRequested() && !script->ApplyDue(n, engine, error))
        {
            Log::Error(error);
            return false;
        }
        if (bot && !engine.QuitRequested()) bot->Act(engine, game);
        if (engine.QuitRequested()) break;
        if (!shot.empty() && n == options.frames - 1)
        {
            engine.CaptureNextFrame(shot);
            captured = true;
        }
        engine.RunFrame();
    }
    if (script && script->Remaining() > 0 && !engine.QuitRequested())
        Log::Warning(script->Remaining(), " script line(s) fall after the last frame and were not applied");
    // A run that ended before its last frame draws one more for the picture.
    if (!shot.empty() && !captured)
    {
        engine.CaptureNextFrame(shot);
        engine.RunFrame();
    }
    return shot.empty() || engine.LastCaptureWritten();
}

} // namespace

int RunGame(const Options& options, InputScript* script)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SignalStop::Install();
    if (options.headless)
    {
        // No display and no sound card: SDL's dummy drivers keep its subsystems usable.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    std::string error;
    const std::filesystem::path dataPath =
        options.dataDir.empty() ? DataFolder::DefaultPath() : std::filesystem::path(options.dataDir);
    auto folder = DataFolder::Open(dataPath, &error);
    if (!folder)
    {
        Log::Error("cannot use the data folder: ", error);
        return 1;
    }
    PreferenceStore preferences(*folder);
    FileAnalytics analytics(*folder);
    // A headless run has no machine whose boot it could count from: it keeps a clock of its own in the data
    // folder, so runs on one folder follow each other without time away unless --advance-clock adds some.
    const std::int64_t aheadMs = options.advanceClockSeconds * 1000;
    std::unique_ptr<BootClock> bootClock;
    RecordedBootClock* recordedClock = nullptr;
    if (options.headless)
    {
        std::string warning;
        auto recorded = std::make_unique<RecordedBootClock>(*folder, aheadMs, &warning);
        if (!warning.empty()) Log::Warning(warning);
        recordedClock = recorded.get();
        bootClock = std::move(recorded);
    }
    else
        bootClock = std::make_unique<SystemBootClock>(aheadMs);
    // A headless run reaches no device: what the game asks of the motor and the notification service is
    // only recorded (the state dump reads it).
    std::unique_ptr<Vibrator> vibrator;
    std::unique_ptr<Notifications> notifications;
    DesktopNotifications* desktopNotifications = nullptr;
    if (options.headless)
    {
        vibrator = std::make_unique<RecordingVibrator>();
        notifications = std::make_unique<RecordingNotifications>();
    }
    else
    {
        vibrator = std::make_unique<SdlVibrator>();
        auto desktop =
            std::make_unique<DesktopNotifications>(*folder, std::make_unique<NotifySendPresenter>());
        desktopNotifications = desktop.get();
        notifications = std::move(desktop);
    }

    EngineDef def;
    def.headless = options.headless;
    def.seed = options.seed;
    DesktopAdSettings adSettings;
    adSettings.mode = options.adsMode;
    adSettings.autoClose = options.headless; // nobody is there to press close
    if (options.headless)
    {
        // Nobody waits for a headless advertisement either: on real-time delays, what a run of N frames
        // reaches would hang on how fast the machine plays them.
        adSettings.initializeDelay = adSettings.loadDelay = adSettings.playDuration = {};
    }
    DesktopRewardedAds ads(adSettings);           // outlives the engine's scene, whose overlay reads it
    const ClockAtExit clockAtExit(recordedClock); // goes after the engine, whose scene quits first
    std::optional<UrlOpener> browser;             // no browser for a headless run
    if (!options.headless) browser.emplace();
    Engine engine(def);
    try
    {
        const SystemLanguage language(options.language);
        GameScene game(engine,
                       PlatformServices{*folder, preferences, analytics, *bootClock, language.Get(),
                                        vibrator.get(), notifications.get(), browser ? &*browser : nullptr},
                       ShippedDataRoot(), &ads);
        // Due notifications are shown while the game runs too (an earlier run's, or tomorrow's in a long
        // one).
        DueNotifications due{desktopNotifications};
        Connection poll;
        if (desktopNotifications) poll = engine.OnSecond().Connect<&DueNotifications::Show>(&due);
        ClockKeeper keeper{&engine, recordedClock};
        Connection clockTick, clockSecond;
        if (recordedClock)
        {
            clockTick = engine.OnTick().Connect<&ClockKeeper::Tick>(&keeper);
            clockSecond = engine.OnSecond().Connect<&ClockKeeper::Second>(&keeper);
        }
        game.Load();
        std::optional<Bot> bot; // goes before the scene it watches
        if (options.bot) bot.emplace();
        bool ok = RunFrames(engine, game, options, script, bot ? &*bot : nullptr);
        // Written however the run ended, as the last frame left the game.
        if (!options.dumpState.empty())
            if (const Status written = StateDump::Write(options.dumpState, engine, game); !written)
            {
                Log::Error("cannot write the state dump: ", written.Error());
                ok = false;
            }
        if (!ok) return 1;
    }
    catch (const std::exception& e)
    {
        Log::Error("the game stopped: ", e.what());
        return 1;
    }
    return 0;
}

} // namespace Veltmoor::App
