#pragma once
// Plain logging to standard error; tests can capture it through a sink.
// Arguments are streamed one after another: Log::Warning("file ", name, " has ", n, " rows").
#include <sstream>
#include <string_view>

namespace Veltmoor::Platform
{

enum class LogLevel
{
    Info,
    Warning,
    Error
};

namespace Log
{
using Sink = void (*)(LogLevel, std::string_view);
/// Replaces where messages go (nullptr restores standard error). Not thread-safe: set it at start.
void SetSink(Sink sink);
void Write(LogLevel level, std::string_view message);

template <typename... A> void Info(const A&... a)
{
    std::ostringstream s;
    (s << ... << a);
    Write(LogLevel::Info, s.str());
}
template <typename... A> void Warning(const A&... a)
{
    std::ostringstream s;
    (s << ... << a);
    Write(LogLevel::Warning, s.str());
}
template <typename... A> void Error(const A&... a)
{
    std::ostringstream s;
    (s << ... << a);
    Write(LogLevel::Error, s.str());
}
} // namespace Log

} // namespace Veltmoor::Platform
