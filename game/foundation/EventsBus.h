#pragma once
// Publish/subscribe hub for facts that unrelated objects care about (a kill, a sound, a bonus, a
// purchase). Handlers of a record type run at once, in subscription order, on a snapshot of the list:
// a handler disconnected during a delivery is still called by it, one added is not. A record reaches
// only the handlers of exactly its own type. A throwing handler ends the delivery and the exception
// reaches the publisher. Publications may nest. Main thread only.
//
// Listener lifetimes: Subscribe returns a Connection that the subscriber keeps as a member. Destroying
// it (the subscriber is gone) takes the handler away at once, and then not even a delivery already
// running calls it; Disconnect, for a subscriber that lives on, follows the snapshot rule above. The
// connection may outlive the bus, so teardown needs no check that the bus still exists.
#include "game/foundation/EventHandler.h"
#include "game/foundation/Singleton.h"
#include "platform/core/Connection.h"
#include "platform/core/TypeId.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Veltmoor
{

class EventsBus final : public Singleton<EventsBus>
{
public:
    static constexpr const char* ObjectName = "EventsBus";

    /// Appends `action` for records of type T until the returned connection ends; an empty handler is
    /// ignored (empty connection), a duplicate runs twice. A type's storage stays when its last handler
    /// leaves, so subscribing again allocates nothing once the list has grown.
    template <typename T> Platform::Connection Subscribe(EventHandler<T> action)
    {
        if (!action) return {};
        auto& slot = lists[Platform::TypeIdOf<T>()];
        if (!slot) slot = std::make_shared<HandlerList<T>>();
        auto& list = static_cast<HandlerList<T>&>(*slot);
        const std::uint64_t id = list.nextId++;
        list.handlers.push_back({id, action});
        // Room for a delivery nested in a delivery nested in a delivery (a kill that splits, whose halves
        // are killed in the same step), made here rather than in the middle of play.
        if (list.snapshots.capacity() < 3 * list.handlers.size())
            list.snapshots.reserve(6 * list.handlers.size());
        return Platform::Connection(slot, id);
    }
    /// Subscribes `target->*Method`, whose parameter names the record type.
    template <auto Method, typename C> Platform::Connection Subscribe(C* target)
    {
        return Subscribe<HandlerRecord<Method>>(
            EventHandler<HandlerRecord<Method>>::template Bind<Method>(target));
    }

    /// Delivers `message` to the handlers of type T subscribed at this moment. No subscriber: no-op.
    template <typename T> void Notify(const T& message)
    {
        const auto it = lists.find(Platform::TypeIdOf<T>());
        if (it == lists.end()) return;
        // Held for the delivery, so nothing a handler does can free the list being walked.
        const std::shared_ptr<ListBase> keep = it->second;
        auto& list = static_cast<HandlerList<T>&>(*keep);
        // The snapshot goes on the type's own stack that nested publications share, so after the first
        // few publications no delivery allocates.
        auto& stack = list.snapshots;
        const std::size_t begin = stack.size();
        stack.insert(stack.end(), list.handlers.begin(), list.handlers.end());
        const std::size_t end = stack.size();
        struct Pop
        {
            std::vector<Entry<T>>& stack;
            std::size_t begin;
            ~Pop() { stack.resize(begin); }
        } pop{stack, begin};
        for (std::size_t i = begin; i < end; ++i)
        {
            // A copy: a nested publication may grow the stack and move it.
            const EventHandler<T> handler = stack[i].handler;
            if (handler) handler(message);
        }
    }

    /// Number of handlers subscribed for T.
    template <typename T> std::size_t HandlerCount() const
    {
        const auto it = lists.find(Platform::TypeIdOf<T>());
        return it == lists.end() ? 0 : static_cast<const HandlerList<T>&>(*it->second).handlers.size();
    }

private:
    template <typename T> struct Entry
    {
        std::uint64_t id;
        EventHandler<T> handler;
    };

    struct ListBase : Platform::ConnectionSource
    {
        virtual ~ListBase() = default;
    };

    template <typename T> struct HandlerList final : ListBase
    {
        void Drop(std::uint64_t id, bool ownerGone) override
        {
            for (std::size_t i = handlers.size(); i-- > 0;)
                if (handlers[i].id == id)
                {
                    handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            // The snapshot rule protects only subscribers that still live.
            if (ownerGone)
                for (auto& entry : snapshots)
                    if (entry.id == id) entry.handler = {};
        }
        bool Holds(std::uint64_t id) const override
        {
            for (const auto& entry : handlers)
                if (entry.id == id) return true;
            return false;
        }

        std::vector<Entry<T>> handlers;
        std::vector<Entry<T>> snapshots;
        std::uint64_t nextId = 1;
    };

    std::unordered_map<Platform::TypeId, std::shared_ptr<ListBase>> lists;
};

} // namespace Veltmoor
