#pragma once
// A subscription, held by the subscriber: destroying it (the subscriber goes) disconnects the handler,
// and Disconnect does so earlier. It only watches its emitter through a weak reference, so it may
// outlive the emitter (the emitter died first: destroying it does nothing). Move-only; main thread only.
#include <cstdint>
#include <memory>
#include <utility>

namespace Veltmoor::Platform
{

/// The listener list a connection points into (an event's, or one record type's on a bus).
class ConnectionSource
{
public:
    /// Takes away the handler `id`. `ownerGone` says the subscriber is being destroyed, so not even a
    /// delivery in progress may call it any more; otherwise the emitter's own rule for a delivery in
    /// progress applies. An unknown id changes nothing.
    virtual void Drop(std::uint64_t id, bool ownerGone) = 0;
    virtual bool Holds(std::uint64_t id) const = 0;

protected:
    ~ConnectionSource() = default;
};

class [[nodiscard]] Connection
{
public:
    Connection() = default;
    Connection(std::weak_ptr<ConnectionSource> source, std::uint64_t id) : source_(std::move(source)), id_(id)
    {
    }
    Connection(Connection&& other) noexcept
        : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0))
    {
    }
    /// The handler held before is disconnected as if its owner were gone.
    Connection& operator=(Connection&& other) noexcept
    {
        if (this != &other)
        {
            End(true);
            source_ = std::move(other.source_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { End(true); }

    /// Disconnects now, while the subscriber still lives. The emitter is still told when this is
    /// destroyed, so a subscriber that disconnects and then dies during a delivery is not called by it.
    void Disconnect()
    {
        if (id_ == 0) return;
        if (const auto source = source_.lock()) source->Drop(id_, false);
    }
    /// Whether the handler is still subscribed (false once the emitter is gone).
    bool Connected() const
    {
        const auto source = source_.lock();
        return source && source->Holds(id_);
    }

private:
    void End(bool ownerGone) noexcept
    {
        if (id_ == 0) return;
        if (const auto source = source_.lock()) source->Drop(id_, ownerGone);
        source_.reset();
        id_ = 0;
    }

    std::weak_ptr<ConnectionSource> source_;
    std::uint64_t id_ = 0;
};

} // namespace Veltmoor::Platform
