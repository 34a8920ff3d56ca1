/*
 * Writes each analytics event as one escaped, tab-separated line at the end of a file in the data
 * folder. Record reads the clock, FormatLine turns time, name and optional value into text, and
 * the folder appends it. An append that fails is logged as a warning and the event is dropped,
 * with no retry.
 */
#include "platform/sdk/FileAnalytics.h"

#include "platform/core/Log.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace Veltmoor::Platform
{
namespace
{
std::string Timestamp(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(when.time_since_epoch()).count();
    auto seconds = static_cast<std::time_t>(ms / 1000);
    int millis = static_cast<int>(ms % 1000);
    // Division truncates toward zero, so times before 1970 need a borrow: -1 ms gives 0 s and -1
    // ms, which becomes -1 s and 999 ms, printed as 23:59:59.999 of the day before.
    if (millis < 0)
    {
        millis += 1000;
        --seconds;
    }
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return buffer;
}
} // namespace

FileAnalytics::FileAnalytics(const DataFolder& folder, WallClock wallClock, std::string fileName)
    : folder_(folder), wallClock_(std::move(wallClock)), fileName_(std::move(fileName))
{
    // Calling an empty std::function throws, so Record relies on a clock being set here.
    if (!wallClock_) wallClock_ = [] { return std::chrono::system_clock::now(); };
}

void FileAnalytics::Initialize()
{
    Log::Info("analytics: design events go to ", (folder_.Path() / fileName_).string());
}

std::string FileAnalytics::FormatLine(std::chrono::system_clock::time_point when, std::string_view name,
                                      std::optional<float> value)
{
    std::string line = Timestamp(when);
    line += '\t';
    for (char c : name)
    {
        switch (c)
        {
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        case '\\':
            line += "\\\\";
            break;
        default:
            line += c;
        }
    }
    // Without a value the second tab is left out too, which keeps "no value" distinct from 0.
    if (value)
    {
        // Shortest text that reads back as the same float, independent of the C locale.
        char buffer[32];
        // The shortest form of a float fits easily in 32 characters, so only the end pointer is
        // used.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value);
        line += '\t';
        line.append(buffer, result.ptr);
    }
    line += '\n';
    return line;
}

void FileAnalytics::Record(std::string_view name, std::optional<float> value)
{
    const Status status = folder_.AppendText(fileName_, FormatLine(wallClock_(), name, value));
    if (!status) Log::Warning("analytics event \"", name, "\" lost: ", status.Error());
}

} // namespace Veltmoor::Platform
