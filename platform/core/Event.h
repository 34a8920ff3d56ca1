#pragma once
// Multicast callback owned by the service that raises it.
//
// Rules while an Invoke is running (also for nested Invokes of the same event):
// - a listener added during the call is not called by it; the next Invoke calls it;
// - a listener removed during the call is not called afterwards by it, so a listener may remove
//   itself or another (for example one whose object is being destroyed) safely;
// - listeners run in the order they were added; the same delegate may be added twice and then runs twice;
// - Remove takes away the most recently added equal delegate.
// Invoke allocates nothing; Add may grow the list.
#include "platform/core/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Veltmoor::Platform
{

template <typename... Args> class Event
{
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler h) { handlers_.push_back(h); }

    template <auto Method, typename T> void Add(T* target) { Add(Handler::template Bind<Method>(target)); }
    template <auto Method, typename T> bool Remove(T* target) { return Remove(Handler::template Bind<Method>(target)); }

    /// Removes the last equal handler; returns whether one was found.
    bool Remove(Handler h)
    {
        for (std::size_t i = handlers_.size(); i-- > 0;)
        {
            if (handlers_[i] == h)
            {
                if (depth_ > 0)
                {
                    handlers_[i] = Handler{}; // keep indices stable for the running Invoke
                    holes_ = true;
                }
                else
                {
                    handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return true;
            }
        }
        return false;
    }

    /// Removes every handler bound to `target`.
    void RemoveTarget(const void* target)
    {
        for (auto& h : handlers_)
            if (h && h.Target() == target)
            {
                h = Handler{};
                holes_ = true;
            }
        Compact();
    }

    void Clear()
    {
        for (auto& h : handlers_) h = Handler{};
        holes_ = true;
        Compact();
    }

    void Invoke(Args... args)
    {
        const std::size_t count = handlers_.size();
        ++depth_;
        struct Guard
        {
            Event* e;
            ~Guard()
            {
                --e->depth_;
                e->Compact();
            }
        } guard{this};
        for (std::size_t i = 0; i < count; ++i)
        {
            Handler h = handlers_[i];
            if (h) h(args...);
        }
    }

    std::size_t Count() const
    {
        return static_cast<std::size_t>(std::count_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return bool(h); }));
    }
    bool Contains(Handler h) const { return std::find(handlers_.begin(), handlers_.end(), h) != handlers_.end(); }

private:
    void Compact()
    {
        if (depth_ > 0 || !holes_) return;
        std::erase_if(handlers_, [](const Handler& h) { return !h; });
        holes_ = false;
    }

    std::vector<Handler> handlers_;
    int depth_ = 0;
    bool holes_ = false;
};

} // namespace Veltmoor::Platform
