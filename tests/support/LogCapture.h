#pragma once
// Collects what the library logs while a test runs, so it can check the messages instead of printing them.
#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Veltmoor::Platform::Testing
{

/// Collects what the library logs while it lives, instead of printing it.
class LogCapture
{
public:
    LogCapture()
    {
        Lines().clear();
        Log::SetSink(&Collect);
    }
    ~LogCapture() { Log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return Lines(); }

private:
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines; // the sink is a plain function, so it needs a fixed home
        return lines;
    }
    static void Collect(LogLevel, std::string_view message) { Lines().emplace_back(message); }
};

} // namespace Veltmoor::Platform::Testing
