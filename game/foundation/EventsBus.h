#pragma once
// Publish/subscribe hub for facts that unrelated objects care about (a kill, a sound, a bonus, a
// purchase). Handlers of a record type run at once, in subscription order, on a snapshot of the list:
// a handler removed during a delivery is still called by it, one added is not. A record reaches only the
// handlers of exactly its own type. A throwing handler ends the delivery and the exception reaches the
// publisher. Publications may nest. Main thread only.
#include "game/foundation/EventHandler.h"
#include "game/foundation/Singleton.h"
#include "platform/core/TypeId.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Veltmoor
{

class EventsBus final : public Singleton<EventsBus>
{
public:
    static constexpr const char* ObjectName = "EventsBus";

    /// Appends `action` for records of type T; an empty handler is ignored, a duplicate runs twice.
    template <typename T> void Subscribe(EventHandler<T> action)
    {
        if (!action) return;
        auto& slot = actions[Platform::TypeIdOf<T>()];
        if (!slot) slot = std::make_unique<HandlerList<T>>();
        static_cast<HandlerList<T>&>(*slot).handlers.push_back(action);
    }
    /// Subscribes `target->*Method`, whose parameter names the record type.
    template <auto Method, typename C> void Subscribe(C* target)
    {
        Subscribe<HandlerRecord<Method>>(EventHandler<HandlerRecord<Method>>::template Bind<Method>(target));
    }

    /// Removes the last handler equal to `action`; the type's entry goes when its list is empty. Unknown
    /// handlers and empty handlers change nothing.
    template <typename T> void Unsubscribe(EventHandler<T> action)
    {
        if (!action) return;
        const auto it = actions.find(Platform::TypeIdOf<T>());
        if (it == actions.end()) return;
        auto& handlers = static_cast<HandlerList<T>&>(*it->second).handlers;
        for (std::size_t i = handlers.size(); i-- > 0;)
        {
            if (handlers[i] == action)
            {
                handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        if (handlers.empty()) actions.erase(it);
    }
    template <auto Method, typename C> void Unsubscribe(C* target)
    {
        Unsubscribe<HandlerRecord<Method>>(
            EventHandler<HandlerRecord<Method>>::template Bind<Method>(target));
    }

    /// Delivers `message` to the handlers of type T subscribed at this moment. No subscriber: no-op.
    template <typename T> void Notify(const T& message)
    {
        const auto it = actions.find(Platform::TypeIdOf<T>());
        if (it == actions.end()) return;
        const auto& handlers = static_cast<HandlerList<T>&>(*it->second).handlers;
        // The snapshot goes on a per-type stack that nested publications share, so after the first few
        // publications no delivery allocates.
        auto& stack = SnapshotStack<T>();
        const std::size_t begin = stack.size();
        stack.insert(stack.end(), handlers.begin(), handlers.end());
        const std::size_t end = stack.size();
        struct Pop
        {
            std::vector<EventHandler<T>>& stack;
            std::size_t begin;
            ~Pop() { stack.resize(begin); }
        } pop{stack, begin};
        for (std::size_t i = begin; i < end; ++i)
        {
            const EventHandler<T> handler = stack[i];
            handler(message);
        }
    }

    /// Whether type T has an entry (at least one handler).
    template <typename T> bool HasEntry() const { return actions.count(Platform::TypeIdOf<T>()) != 0; }
    /// Number of handlers subscribed for T.
    template <typename T> std::size_t HandlerCount() const
    {
        const auto it = actions.find(Platform::TypeIdOf<T>());
        return it == actions.end() ? 0 : static_cast<const HandlerList<T>&>(*it->second).handlers.size();
    }
    /// Number of record types that have an entry.
    std::size_t EntryCount() const { return actions.size(); }

private:
    struct ListBase
    {
        virtual ~ListBase() = default;
    };
    template <typename T> struct HandlerList final : ListBase
    {
        std::vector<EventHandler<T>> handlers;
    };

    template <typename T> std::vector<EventHandler<T>>& SnapshotStack()
    {
        auto& slot = snapshots[Platform::TypeIdOf<T>()];
        if (!slot) slot = std::make_unique<HandlerList<T>>();
        return static_cast<HandlerList<T>&>(*slot).handlers;
    }

    std::unordered_map<Platform::TypeId, std::unique_ptr<ListBase>> actions;
    // Kept apart from `actions` so that a handler removing the last subscription of its type during a
    // delivery cannot free the snapshot being walked.
    std::unordered_map<Platform::TypeId, std::unique_ptr<ListBase>> snapshots;
};

} // namespace Veltmoor
