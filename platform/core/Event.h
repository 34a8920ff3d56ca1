#pragma once
// Multicast callback owned by the service that raises it.
//
// Listener lifetimes: a listener subscribes with Connect and keeps the returned Connection as a member;
// when the listener is destroyed the connection goes with it and the listener is never called again. A
// connection may outlive the event (destroying it then does nothing), so either side may go first.
// Add, without a connection, subscribes for the rest of the event's life: only for a listener that owns
// the event or dies with it (a system listening to its own member, a button's owner). There is no
// removal by hand.
//
// Rules while an Invoke is running (also for nested Invokes of the same event):
// - a listener added during the call is not called by it; the next Invoke calls it;
// - a listener disconnected during the call is not called afterwards by it, so a listener may drop
//   itself or another (for example one whose object is being destroyed) safely;
// - listeners run in the order they were added; the same delegate may be added twice and then runs twice.
// Invoke allocates nothing; the first subscription allocates the list (or Reserve does), later ones may
// grow it.
#include "platform/core/Connection.h"
#include "platform/core/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Veltmoor::Platform
{

template <typename... Args> class Event
{
public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    /// Connections follow the moved event's listeners.
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Subscribes `h` for as long as the returned connection lives. An empty handler gives an empty
    /// connection.
    Connection Connect(Handler h)
    {
        if (!h) return {};
        State& state = Lists();
        const std::uint64_t id = state.nextId++;
        state.entries.push_back({id, h});
        return Connection(state_, id);
    }
    template <auto Method, typename T> Connection Connect(T* target)
    {
        return Connect(Handler::template Bind<Method>(target));
    }

    /// Makes room for `listeners` subscriptions now, so the first ones cost no allocation: for events of
    /// pooled objects that are subscribed to and dropped again in play.
    void Reserve(std::size_t listeners) { Lists().entries.reserve(listeners); }

    /// Subscribes without a connection: see the header for who may.
    void Add(Handler h)
    {
        if (h) Lists().entries.push_back({0, h});
    }
    template <auto Method, typename T> void Add(T* target) { Add(Handler::template Bind<Method>(target)); }
    void Invoke(Args... args)
    {
        if (!state_) return;
        State& state = *state_;
        const std::size_t count = state.entries.size();
        ++state.depth;
        struct Guard
        {
            State& state;
            ~Guard()
            {
                --state.depth;
                state.Compact();
            }
        } guard{state};
        for (std::size_t i = 0; i < count; ++i)
        {
            // A copy: a listener added by the call before may have moved the list.
            const Handler h = state.entries[i].handler;
            if (h) h(args...);
        }
    }

    std::size_t Count() const
    {
        if (!state_) return 0;
        return static_cast<std::size_t>(std::count_if(state_->entries.begin(), state_->entries.end(),
                                                      [](const Entry& e) { return bool(e.handler); }));
    }

private:
    struct Entry
    {
        std::uint64_t id; // 0 for a listener added without a connection
        Handler handler;
    };

    struct State final : ConnectionSource
    {
        void Drop(std::uint64_t id, bool) override
        {
            // Both kinds of disconnection look alike here: a running Invoke skips the entry either way.
            for (std::size_t i = entries.size(); i-- > 0;)
                if (entries[i].id == id)
                {
                    RemoveAt(i);
                    return;
                }
        }
        bool Holds(std::uint64_t id) const override
        {
            return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        }

        void RemoveAt(std::size_t i)
        {
            if (depth > 0)
            {
                entries[i] = Entry{0, Handler{}}; // keep indices stable for the running Invoke
                holes = true;
            }
            else
            {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        void Compact()
        {
            if (depth > 0 || !holes) return;
            std::erase_if(entries, [](const Entry& e) { return !e.handler; });
            holes = false;
        }

        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        int depth = 0;
        bool holes = false;
    };

    State& Lists()
    {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }

    // Shared with the connections only as weak references, so they can tell when the event is gone.
    std::shared_ptr<State> state_;
};

} // namespace Veltmoor::Platform
