// veltmoor-balance-run: the designers' look at how the balance rows play over many levels.
#include "BalanceRun.h"
#include "RunOptions.h"

#include <SDL.h>

#include <cstdio>
// Maps the outcome to an exit code: 0 for a finished run, 1 for a failed or stalled one, 2 for bad
// arguments, 130 after a signal.
int main(int argc, char** argv)
{
    using namespace Veltmoor::Tools;
    const RunOptionsResult parsed = ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc),
                                                    std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data");
    if (!parsed.options)
    {
        std::fprintf(stderr, "veltmoor-balance-run: %s\n%s", parsed.error.c_str(), RunUsage().c_str());
        return 2;
    }
    const RunOptions& options = *parsed.options;
    // Answered before the run is created, so asking for help touches no files.
    if (options.help)
    {
        std::fputs(RunUsage().c_str(), stdout);
        return 0;
    }
    BalanceRun run(options);
    const BalanceRun::Report report = run.Play(options.quiet ? nullptr : stderr);
    // Comes after Play has returned, when the engine local to it is already destroyed.
    SDL_Quit();
    // Errors are printed even with --quiet.
    if (!report.error.empty()) std::fprintf(stderr, "veltmoor-balance-run: %s\n", report.error.c_str());
    if (report.end == BalanceRun::End::Failed) return 1;
    if (!options.quiet)
        std::fprintf(stderr, "%zu rows in %s, chart in %s; %.0f s of play in %.1f s (%.0fx real time)%s\n",
                     report.rows.size(), options.csv.string().c_str(), options.ChartPath().string().c_str(),
                     report.gameSeconds, report.wallSeconds,
                     report.gameSeconds / (report.wallSeconds > 0 ? report.wallSeconds : 1),
                     report.end == BalanceRun::End::Signal ? "; stopped by a signal" : "");
    // Tested after the summary, unlike a failure, because a stalled run still has rows and a chart
    // to point to.
    if (report.end == BalanceRun::End::Stalled) return 1;
    return report.end == BalanceRun::End::Signal ? 130 : 0;
}
