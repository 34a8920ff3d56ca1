/*
 * Appends each recorded event to a vector in call order and counts Initialize calls for later
 * inspection. Nothing is locked, so recording and reading must not overlap on different threads.
 */
#pragma once
// Analytics for tests and headless runs: keeps every design event in memory.
#include "platform/sdk/Analytics.h"

#include <string>
#include <vector>

namespace Veltmoor::Platform
{

class RecordingAnalytics final : public Analytics
{
public:
    struct Event
    {
        std::string name;
        std::optional<float> value;
        // Values compare exactly, and an event without a value differs from one holding 0.
        bool operator==(const Event&) const = default;
    };

    void Initialize() override { ++initializeCount_; }

    /// Accepted events, oldest first.
    const std::vector<Event>& Events() const { return events_; }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : events_)
            names.push_back(e.name);
        return names;
    }
    int InitializeCount() const { return initializeCount_; }
    // The Initialize count survives a Clear.
    void Clear() { events_.clear(); }

protected:
    void Record(std::string_view name, std::optional<float> value) override
    {
        // The name is copied because the view may not outlive the call.
        events_.push_back({std::string(name), value});
    }

private:
    std::vector<Event> events_;
    int initializeCount_ = 0;
};

} // namespace Veltmoor::Platform
