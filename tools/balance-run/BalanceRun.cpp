/*
 * Sets up a throwaway folder with the data and saves to play from, then steps the engine frame by
 * frame with a bot at the controls until a limit, a signal or a stall ends the loop. Each pass
 * lets the bot act, runs one frame and hands the result to the recorder, which now and then gives
 * back a finished row. That row goes to the report and the CSV together, so both hold the same
 * rows in the same order. Setup problems return early through the error text of the report; once
 * the loop has been entered, the chart is drawn whatever ended it.
 */
#include "BalanceRun.h"

#include "AttemptRecorder.h"
#include "BalanceChart.h"

#include "app/Bot.h"
#include "app/SignalStop.h"
#include "content/GameScene.h"
#include "content/StateDump.h"
#include "platform/device/DataFolder.h"
#include "platform/device/FakeBootClock.h"
#include "platform/device/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/FileAnalytics.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace Veltmoor::Tools
{

namespace fs = std::filesystem;
using namespace Platform;

namespace
{
/// A folder of the run's own under the system's temporary folder, removed however the run ends.
struct WorkFolder
{
    // The process id keeps runs of different processes apart and the counter keeps runs within one
    // process apart, so two of them never share a folder.
    fs::path path;
    WorkFolder()
    {
        static std::atomic<int> runs{0};
        path = fs::temp_directory_path() /
               ("veltmoor-balance-run-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
        std::error_code ignored;
        // A process that died without cleaning up may have left a folder under a reused id; its
        // files must not mix with this run's.
        fs::remove_all(path, ignored);
        fs::create_directories(path);
    }
    ~WorkFolder()
    {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // A copy would remove the folder while the first owner still uses it.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
};

/// The data the game reads: the shipped folder, or a copy of it whose balance rows are replaced by the
/// CSV files of `balance`; a shipped file the folder lacks is kept and named on `notes`. Empty, with
/// `error` set, when the folder holds no CSV file.
fs::path DataRootFor(const RunOptions& options, const fs::path& work, std::FILE* notes, std::string& error)
{
    // Without a balance folder nothing is copied and the game reads the shipped folder directly.
    if (options.balanceDir.empty()) return options.dataRoot;
    std::error_code ec;
    if (!fs::is_directory(options.balanceDir, ec))
    {
        error = "the balance folder " + options.balanceDir.string() + " is not a folder";
        return {};
    }
    const fs::path root = work / "data";
    // Creates the root as well, which the copy of the settings needs as its parent.
    fs::create_directories(root / "balance");
    fs::copy(options.dataRoot / "settings", root / "settings", fs::copy_options::recursive, ec);
    if (ec)
    {
        error =
            "cannot copy the settings from " + (options.dataRoot / "settings").string() + ": " + ec.message();
        return {};
    }
    // Counts the copied files, since a folder without any would otherwise play as the shipped
    // balance and pass for a trial of new rows.
    int given = 0;
    // Looks at the top level only, and the extension must be exactly ".csv": subfolders and
    // "rows.CSV" are passed over.
    for (const fs::directory_entry& entry : fs::directory_iterator(options.balanceDir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".csv")
        {
            fs::copy_file(entry.path(), root / "balance" / entry.path().filename(), ec);
            if (ec)
            {
                error = "cannot read " + entry.path().string() + ": " + ec.message();
                return {};
            }
            ++given;
        }
    if (given == 0)
    {
        error = "the balance folder " + options.balanceDir.string() + " holds no .csv file";
        return {};
    }
    // Runs after the given files are in place, so the existence test lets them win. With a.csv
    // given and a.csv and b.csv shipped, only b.csv is taken from the shipped folder and noted.
    for (const fs::directory_entry& entry : fs::directory_iterator(options.dataRoot / "balance", ec))
        if (entry.path().extension() == ".csv" && !fs::exists(root / "balance" / entry.path().filename()))
        {
            fs::copy_file(entry.path(), root / "balance" / entry.path().filename(), ec);
            if (notes)
                std::fprintf(notes, "note: %s is not in %s; the shipped one is used\n",
                             entry.path().filename().string().c_str(), options.balanceDir.string().c_str());
        }
    return root;
}

/// The saves the run starts from: a fresh folder, or a copy of the given one (which is never written).
fs::path SavesFor(const RunOptions& options, const fs::path& work, std::string& error)
{
    // For a fresh save the path is returned without being created here; opening the data folder
    // comes later.
    const fs::path saves = work / "saves";
    if (options.saves.empty()) return saves;
    std::error_code ec;
    if (!fs::is_directory(options.saves, ec))
    {
        error = "the save folder " + options.saves.string() + " is not a folder";
        return {};
    }
    fs::copy(options.saves, saves, fs::copy_options::recursive, ec);
    // The path is returned even when the copy failed, so the caller has to test the error text and
    // not the path.
    if (ec) error = "cannot copy the save folder " + options.saves.string() + ": " + ec.message();
    return saves;
}

// Builds the line under the chart's title from the seed, the row counts and the name of the
// balance folder.
std::string Caption(const RunOptions& options, const BalanceRun::Report& report)
{
    int won = 0;
    for (const AttemptRow& row : report.rows)
        won += row.won;
    // A trailing slash leaves the path without a file name, so its parent is taken: "trials/soft/"
    // is shown as "soft". An empty path stays empty and reads as the shipped balance.
    fs::path sheet = options.balanceDir.lexically_normal();
    if (sheet.filename().empty()) sheet = sheet.parent_path();
    return "seed " + std::to_string(options.seed) + "  ·  " + std::to_string(report.rows.size()) +
           " attempts, " + std::to_string(won) + " levels won  ·  " +
           (sheet.empty() ? std::string("shipped balance") : "balance from " + sheet.filename().string());
}
} // namespace

BalanceRun::Report BalanceRun::Play(std::FILE* progress)
{
    // The end starts as Failed, so the early returns below only have to fill in the error.
    Report report;
    // Keeps SDL from putting its own handlers on SIGINT and SIGTERM, which the loop learns of
    // through SignalStop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    App::SignalStop::Install();
    // The last argument 0 leaves a driver already set in the environment as it is.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);

    // Declared before the data folder, the engine and the game, so it is destroyed after them and
    // the files outlive their users.
    WorkFolder work;
    // Notes about shipped files filling in go to stderr even on a quiet run, because they change
    // what the rows mean.
    const fs::path dataRoot = DataRootFor(options, work.path, progress ? progress : stderr, report.error);
    if (!report.error.empty()) return report;
    const fs::path savesPath = SavesFor(options, work.path, report.error);
    if (!report.error.empty()) return report;
    // Opened before the engine is built, so an unwritable path is reported before any play. An
    // existing file is emptied here.
    std::ofstream csv(options.csv, std::ios::binary | std::ios::trunc);
    if (!csv)
    {
        report.error = "cannot write " + options.csv.string();
        return report;
    }
    csv << AttemptRow::CsvHeader() << '\n' << std::flush;

    auto folder = DataFolder::Open(savesPath, &report.error);
    if (!folder) return report;
    PreferenceStore preferences(*folder);
    FileAnalytics analytics(*folder);
    FakeBootClock bootClock; // offline time stays out of the run: it would differ from run to run

    EngineDef def;
    def.headless = true; // no window, no pacing, no pixels: frames cost only their game work
    def.seed = options.seed;
    Engine engine(def);
    // Nobody looks at the frames of a balance run: they keep their viewport but draw nothing.
    engine.Render().SetDrawing(false);
    // Starts before the scene loads, so loading counts towards the wall time and the budget.
    const auto started = std::chrono::steady_clock::now();
    auto wall = [&]
    { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    try
    {
        GameScene game(engine, PlatformServices{*folder, preferences, analytics, bootClock}, dataRoot);
        game.Load();
        App::Bot bot; // goes before the scene it watches
        AttemptRecorder recorder;
        auto write = [&](const AttemptRow& row)
        {
            // Kept in the report for the chart, then flushed to the file so that the row survives
            // if the process is killed.
            report.rows.push_back(row);
            csv << row.ToCsv() << '\n' << std::flush;
            if (progress)
                std::fprintf(progress,
                             "level %d %s in %.1f s  ·  %d attempts, %d levels won  ·  %.0fx real time\n",
                             row.level, row.won ? "won" : "lost", row.playSeconds,
                             static_cast<int>(report.rows.size()), recorder.LevelsWon(),
                             engine.GetTime().UnscaledTime() / std::max(wall(), 1e-6));
        };
        // Game time of the last attempt start or end; starting from 0, it also catches a run that
        // never gets to a first attempt.
        double lastChange = 0;
        int lastEnded = 0;
        for (;;)
        {
            // Signal and budget are tested between frames, the signal first, so it names the end
            // when both apply.
            if (App::SignalStop::Received())
            {
                report.end = End::Signal;
                break;
            }
            if (options.budgetSeconds > 0 && wall() >= options.budgetSeconds)
            {
                report.end = End::Budget;
                break;
            }
            // The order matters: the bot's input has to be in before the frame, and the recorder
            // reads the state the frame leaves behind.
            bot.Act(engine, game);
            engine.RunFrame();
            ++report.frames;
            std::optional<AttemptRow> closed;
            const AttemptRecorder::Seen seen = recorder.Observe(engine, game, closed);
            if (closed) write(*closed);
            const double now = engine.GetTime().UnscaledTime();
            // An end shows only as a changed count, a start as a flag; either one restarts the
            // stall clock.
            if (seen.attemptStarted || recorder.AttemptsEnded() != lastEnded)
            {
                lastChange = now;
                lastEnded = recorder.AttemptsEnded();
            }
            // Checked as the next attempt starts, so the last row holds its break's purchases.
            if (seen.attemptStarted &&
                ((options.levels > 0 && recorder.LevelsWon() >= options.levels) ||
                 (options.attempts > 0 && recorder.AttemptsEnded() >= options.attempts)))
            {
                report.end = End::Reached;
                break;
            }
            if (now - lastChange > StallSeconds)
            {
                // With "out/run.csv" the two files are "out/run.stalled.json" and
                // "out/run.stalled.png".
                report.end = End::Stalled;
                // What the bot was looking at, for whoever mends it.
                fs::path dump = options.csv;
                dump.replace_extension(".stalled.json");
                fs::path shot = options.csv;
                shot.replace_extension(".stalled.png");
                (void)StateDump::Write(dump, engine, game);
                // Drawing has been off since the start, so it must be on before the extra frame
                // that produces the capture. That frame is not counted in the report.
                engine.Render().SetDrawing(true); // the stalled run's picture
                engine.CaptureNextFrame(shot.string());
                engine.RunFrame();
                report.error = "no attempt began or ended in " +
                               std::to_string(static_cast<int>(StallSeconds)) +
                               " s of game time; stopped (the game's state is in " + dump.string() + " and " +
                               shot.string() + ")";
                break;
            }
        }
        // A stop during a break keeps the ended attempt; one during play has nothing finished to write.
        if (std::optional<AttemptRow> last = recorder.Close(game)) write(*last);
        // Reached only without an exception; otherwise the times in the report stay 0 while the
        // rows are kept.
        report.wallSeconds = wall();
        report.gameSeconds = engine.GetTime().UnscaledTime();
        const FrameProfile& profile = engine.Profile();
        report.physicsSeconds = profile.TotalSeconds(FramePhase::Physics);
        for (std::size_t p = 0; p < FrameProfile::PhaseCount; ++p)
            report.frameSeconds += profile.TotalSeconds(static_cast<FramePhase>(p));
    }
    catch (const std::exception& e)
    {
        // Rows written before the exception remain in the report and still get their chart.
        report.end = End::Failed;
        report.error = std::string("the game stopped: ") + e.what();
    }
    // A chart failure is reported only when nothing went wrong earlier, so it can't hide the first
    // error or turn a stalled end into a failed one.
    if (const Status drawn = BalanceChart::Write(report.rows, Caption(options, report), options.ChartPath());
        !drawn && report.error.empty())
    {
        report.error = drawn.Error();
        report.end = End::Failed;
    }
    return report;
}

} // namespace Veltmoor::Tools
