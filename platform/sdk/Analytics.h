#pragma once
// The analytics service: named design events ("level:7:complete"), optionally with a number.
#include <optional>
#include <string_view>

namespace Veltmoor::Platform
{

class Analytics
{
public:
    virtual ~Analytics() = default;

    /// Starts the service; events sent before it are still recorded.
    virtual void Initialize() = 0;
    /// Records the event `name`; an empty name is refused with a warning.
    void DesignEvent(std::string_view name) { Send(name, std::nullopt); }
    /// Records the event `name` with `value`; an empty name is refused with a warning.
    void DesignEvent(std::string_view name, float value) { Send(name, value); }

protected:
    virtual void Record(std::string_view name, std::optional<float> value) = 0;

private:
    void Send(std::string_view name, std::optional<float> value);
};

} // namespace Veltmoor::Platform
