/*
 * Turns the argument list into a RunOptions, or into one line of error text at the first argument
 * it can't accept. A single pass walks the list; options with a value take the next argument
 * through a shared helper that moves the index on, and numbers go through a strict parser before
 * their range is checked. The default limit is filled in last, once it is known which limits were
 * given.
 */
#include "RunOptions.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Veltmoor::Tools
{

namespace
{
// Accepts the text only when all of it is one number: "12x" stops before the x, "2.5" as an int
// stops at the point, and both fail. Overflow, a leading space or plus sign and, for the unsigned
// seed, a minus sign fail too.
template <typename T> bool ParseNumber(const std::string& text, T& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}
} // namespace

std::filesystem::path RunOptions::ChartPath() const
{
    // Works on a copy because replace_extension changes the path in place: "out/run.csv" gives
    // "out/run.png".
    if (!chart.empty()) return chart;
    std::filesystem::path beside = csv;
    return beside.replace_extension(".png");
}

// Repeats the default of 25 levels and the exit code 130 as plain text, so it has to change along
// with the parser and main.
std::string RunUsage()
{
    return "usage: veltmoor-balance-run [options]\n"
           "  Plays the game headless with the bot, as fast as the machine allows, and writes one CSV row\n"
           "  per attempt and a chart of clear time and purse per level.\n"
           "  --levels N        stop once N levels are won\n"
           "  --attempts N      stop once N attempts, won or lost, have ended\n"
           "  --budget SECONDS  stop after this much wall time\n"
           "  (given together, the first limit reached ends the run)\n"
           "  --seed S          seed every random choice (the same seed writes the same rows)\n"
           "  --balance DIR     balance rows (CSV files) to try instead of the shipped ones\n"
           "  --saves DIR       start from this save folder (copied, left as it is); default: a fresh save\n"
           "  --data DIR        the shipped data folder (default: the source tree's data/)\n"
           "  --out FILE        the CSV to write (default: balance-run.csv)\n"
           "  --chart FILE      the chart to draw (default: the CSV's name with .png)\n"
           "  --quiet           no progress on the terminal\n"
           "  --help            show this help\n"
           "  Without a limit the run plays 25 levels. Ctrl-C stops it, keeps the rows and exits with 130.\n";
}

RunOptionsResult ParseRunOptions(const std::vector<std::string>& args, std::filesystem::path defaultData)
{
    RunOptions o;
    o.dataRoot = std::move(defaultData);
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        // Takes the next argument and steps past it. One starting with "--" counts as a missing
        // value, so "--out --quiet" is an error and not a file called "--quiet"; "-3" gets through
        // and is left to the range check.
        auto value = [&](std::string& out) -> bool
        {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0 || args[i + 1].empty()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--quiet")
            o.quiet = true;
        else if (a == "--levels")
        {
            if (!value(v) || !ParseNumber(v, o.levels) || o.levels < 1)
                return {std::nullopt, "--levels needs a whole number of levels, 1 or more"};
        }
        else if (a == "--attempts")
        {
            if (!value(v) || !ParseNumber(v, o.attempts) || o.attempts < 1)
                return {std::nullopt, "--attempts needs a whole number of attempts, 1 or more"};
        }
        else if (a == "--budget")
        {
            // The finite test is needed because the parser also reads "inf" and "nan" as doubles,
            // and a nan would slip past the comparison with 0.
            if (!value(v) || !ParseNumber(v, o.budgetSeconds) || !std::isfinite(o.budgetSeconds) ||
                o.budgetSeconds <= 0)
                return {std::nullopt, "--budget needs a number of seconds above 0"};
        }
        else if (a == "--seed")
        {
            if (!value(v) || !ParseNumber(v, o.seed))
                return {std::nullopt, "--seed needs a whole number 0 or more"};
        }
        else if (a == "--balance" || a == "--saves" || a == "--data" || a == "--out" || a == "--chart")
        {
            if (!value(v))
                return {std::nullopt, a + " needs a " + (a == "--out" || a == "--chart" ? "file" : "folder")};
            // A repeated option overwrites the earlier value, so the last one counts.
            if (a == "--balance") o.balanceDir = v;
            if (a == "--saves") o.saves = v;
            if (a == "--data") o.dataRoot = v;
            if (a == "--out") o.csv = v;
            if (a == "--chart") o.chart = v;
        }
        else
            return {std::nullopt, "unknown option '" + a.substr(0, 200) + "'"};
    }
    // Zero can only mean "not given", as the checks above refuse it. With just "--budget 60" the
    // levels stay unlimited and the time alone decides.
    if (o.levels == 0 && o.attempts == 0 && o.budgetSeconds == 0) o.levels = 25;
    return {o, ""};
}

} // namespace Veltmoor::Tools
