#pragma once
// Base of the shop's purchase requests: the pack to buy and what to call when it went through.
// Only the four kinds derived from it are published; a record reaches the handlers of its own kind only.
// Passed to handlers by const reference; it has no setters, so no handler changes what the next reads.
#include "platform/core/Delegate.h"

namespace Veltmoor
{

class PackSettings;

class PurchaseEvent
{
public:
    using Callback = Platform::Delegate<void()>;

    /// `success` and `fail` may be empty; `fail` is carried for callers that want it, never called here.
    PurchaseEvent(const PackSettings* pack, Callback success, Callback fail)
        : pack(pack), success(success), fail(fail)
    {
    }

    const PackSettings* Pack() const { return pack; }
    Callback Success() const { return success; }
    Callback Fail() const { return fail; }

private:
    const PackSettings* pack;
    Callback success;
    Callback fail;
};

} // namespace Veltmoor
