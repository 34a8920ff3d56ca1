#pragma once
// Analytics on the desktop: each design event becomes one line of a log file in the data folder,
// "timestamp<TAB>name[<TAB>value]", with the time in UTC.
#include "platform/device/DataFolder.h"
#include "platform/sdk/Analytics.h"

#include <chrono>
#include <functional>
#include <string>

namespace Veltmoor::Platform
{

class FileAnalytics final : public Analytics
{
public:
    static constexpr std::string_view DefaultFileName = "analytics.log";
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    /// Appends to `fileName` in `folder`, which must outlive this; `wallClock` defaults to the system clock.
    explicit FileAnalytics(const DataFolder& folder, WallClock wallClock = {},
                           std::string fileName = std::string(DefaultFileName));

    void Initialize() override;

    /// One log line with its line break. Tabs, line breaks and backslashes in `name` are written as
    /// "\t", "\n", "\r" and "\\" so one event always stays one line.
    static std::string FormatLine(std::chrono::system_clock::time_point when, std::string_view name,
                                  std::optional<float> value);

protected:
    void Record(std::string_view name, std::optional<float> value) override;

private:
    const DataFolder& folder_;
    WallClock wallClock_;
    std::string fileName_;
};

} // namespace Veltmoor::Platform
