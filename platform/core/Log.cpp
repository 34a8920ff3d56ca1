/*
 * Passes each message to the installed sink, or prints it to stderr with a level prefix when no
 * sink is set.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace Veltmoor::Platform::Log
{
namespace
{
Sink currentSink = nullptr;
}

void SetSink(Sink sink)
{
    currentSink = sink;
}

void Write(LogLevel level, std::string_view message)
{
    if (currentSink)
    {
        currentSink(level, message);
        return;
    }
    const char* prefix =
        level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : "");
    // The precision carries the length, because a string_view need not end in a NUL.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

} // namespace Veltmoor::Platform::Log
