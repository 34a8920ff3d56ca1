/*
 * Both DesignEvent overloads pass through Send, which stops nameless events before the
 * implementation's Record sees them.
 */
#include "platform/sdk/Analytics.h"

#include "platform/core/Log.h"

namespace Veltmoor::Platform
{

void Analytics::Send(std::string_view name, std::optional<float> value)
{
    if (name.empty())
    {
        Log::Warning("analytics event refused: it has no name");
        return;
    }
    Record(name, value);
}

} // namespace Veltmoor::Platform
