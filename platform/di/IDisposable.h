#pragma once
// A service the container disposes once at teardown (scene reload or app end), while every other
// service still exists; this is where it removes the subscriptions it made.

namespace Veltmoor::Platform
{

class IDisposable
{
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Veltmoor::Platform
