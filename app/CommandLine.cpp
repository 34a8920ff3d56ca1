/*
 * Turns the argument list into an Options value in one left-to-right pass, stopping at the first
 * bad argument with a one-line error and no options. Each option that takes a value pulls it from
 * the next argument through a shared helper, and numbers must parse in full. Checks that involve
 * two options wait until the pass is over, so the order of flags does not matter. The usage text
 * is a separate literal, so a new option has to be added in both places.
 */
#include "app/CommandLine.h"

#include "platform/device/Language.h"

#include <charconv>
#include <string>
#include <system_error>

namespace Veltmoor::App
{

namespace
{
// Accepts only text that is a number from first to last character: "12" passes, while "12x" stops
// early at the x and fails. Overflow sets an error code, and for an unsigned type so does a minus
// sign.
template <typename T> bool ParseNumber(const std::string& text, T& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}
} // namespace

std::string Usage()
{
    return "usage: veltmoor [options]\n"
           "  --headless           run without a window or sound device\n"
           "  --frames N           run N frames, then exit\n"
           "  --seed S             seed every random choice (repeatable runs)\n"
           "  --data-dir DIR       folder for saves and preferences (default: the per-user data folder)\n"
           "  --screenshot FILE    write the last frame as a PNG\n"
           "  --script FILE        scripted input, one JSON object per line (see the README)\n"
           "  --bot                a simple player plays (not with --script)\n"
           "  --dump-state FILE    write the game's state as JSON at exit\n"
           "  --language CODE      use this language instead of the system's (en, ru)\n"
           "  --ads MODE           advertisement stand-in: complete, close-early, fail-load, fail-show, "
           "unavailable\n"
           "  --advance-clock SECONDS\n"
           "                       start the boot clock SECONDS past its reading, as after that long away\n"
           "                       (headless runs keep their clock in the data folder)\n"
           "  --help               show this help\n";
}

// Reading starts at index 0, so `args` must not include the program name. A repeated option
// overwrites its earlier value, and --help does not end the pass, so a bad flag after it is still
// an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args)
{
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool
        {
            // A following option is not swallowed as a value: "--frames --bot" fails here. A
            // single dash gets through, so "--frames -5" reaches the range check instead.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            // Moves the loop's own index, so the value is not then read as an option.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--frames")
        {
            // The lower bound keeps out negative counts, which RunFrames treats as no limit.
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 1)
                return {std::nullopt, "--frames needs a whole number of frames, 1 or more"};
        }
        else if (a == "--seed")
        {
            if (!value(v) || !ParseNumber(v, o.seed))
                return {std::nullopt, "--seed needs a whole number 0 or more"};
            // Tells an explicit "--seed 1" from the default seed, which is also 1.
            o.seedGiven = true;
        }
        else if (a == "--data-dir")
        {
            // An empty name would quietly mean the default folder: say so instead of guessing.
            if (!value(o.dataDir) || o.dataDir.empty()) return {std::nullopt, "--data-dir needs a folder"};
        }
        else if (a == "--screenshot")
        {
            if (!value(o.screenshot) || o.screenshot.empty())
                return {std::nullopt, "--screenshot needs a file name"};
        }
        else if (a == "--script")
        {
            if (!value(o.script) || o.script.empty()) return {std::nullopt, "--script needs a file name"};
        }
        else if (a == "--bot")
            o.bot = true;
        else if (a == "--dump-state")
        {
            if (!value(o.dumpState) || o.dumpState.empty())
                return {std::nullopt, "--dump-state needs a file name"};
        }
        else if (a == "--language")
        {
            if (!value(o.language) || Platform::LanguageFromLocale(o.language) == Platform::Language::Unknown)
                return {std::nullopt, "--language needs a language code such as en or ru"};
        }
        else if (a == "--ads")
        {
            // A missing value and an unknown mode both end up as nullopt and share one message.
            const auto mode = value(v) ? Platform::ParseAdMode(v) : std::nullopt;
            if (!mode)
                return {std::nullopt,
                        "--ads needs one of complete, close-early, fail-load, fail-show, unavailable"};
            o.adsMode = *mode;
        }
        else if (a == "--advance-clock")
        {
            // The upper bound also keeps RunGame's conversion to milliseconds well inside 64 bits.
            if (!value(v) || !ParseNumber(v, o.advanceClockSeconds) || o.advanceClockSeconds < 0 ||
                o.advanceClockSeconds > MaxAdvanceClockSeconds)
                return {std::nullopt, "--advance-clock needs a whole number of seconds from 0 to " +
                                          std::to_string(MaxAdvanceClockSeconds)};
        }
        else
            return {std::nullopt, "unknown option '" + a + "'"};
    }
    // Both would drive the same fingers, each undoing the other's.
    if (o.bot && !o.script.empty()) return {std::nullopt, "--bot and --script both play: give one of them"};
    return {o, ""};
}

} // namespace Veltmoor::App
