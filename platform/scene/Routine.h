#pragma once
// Timed routines as C++20 coroutines. A routine reads like the rule it carries out:
//     Routine Blink() { for (;;) { Flash(); co_await WaitSeconds{0.2f}; } }
// Waits: WaitFrame (resume next frame), WaitSeconds (scaled time), WaitRealSeconds (unscaled time),
// WaitUntil (a condition checked once per frame), and another Routine (resume when it ends).
// Routines are started through Component::StartRoutine and run in the frame loop's routine phase.
#include "platform/scene/RoutineFrames.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Veltmoor::Platform
{

/// Names a started routine; 0 names none. An id outlives its routine safely: stopping it later does nothing.
using RoutineId = std::uint64_t;

struct WaitFrame
{
};
struct WaitSeconds
{
    float seconds;
};
struct WaitRealSeconds
{
    float seconds;
};
struct WaitUntil
{
    std::function<bool()> condition;
};

class Routine
{
public:
    struct promise_type;
    using HandleType = std::coroutine_handle<promise_type>;

    enum class WaitKind : std::uint8_t
    {
        None,
        Frame,
        Scaled,
        Unscaled,
        Condition,
        Child
    };

    struct promise_type
    {
        WaitKind wait = WaitKind::None;
        float remaining = 0;
        long long sinceFrame = 0;
        std::function<bool()> condition;
        HandleType child;                     // the routine this one is awaiting, if any
        std::coroutine_handle<> continuation; // who awaits this one
        std::exception_ptr error;
        long long* frameClock = nullptr; // set by the scheduler so waits know the frame they began in

        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept
        {
            RoutineFrames::Release(frame, size);
        }

        Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(HandleType h) noexcept
            {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitFrame) { return Begin(WaitKind::Frame, 0); }
        std::suspend_always await_transform(WaitSeconds w) { return Begin(WaitKind::Scaled, w.seconds); }
        std::suspend_always await_transform(WaitRealSeconds w)
        {
            return Begin(WaitKind::Unscaled, w.seconds);
        }
        std::suspend_always await_transform(WaitUntil w)
        {
            condition = std::move(w.condition);
            return Begin(WaitKind::Condition, 0);
        }
        struct ChildAwaiter
        {
            HandleType child; // owned while awaited: stopping the parent frees the child too
            promise_type* parent;
            ChildAwaiter(HandleType c, promise_type* p) : child(c), parent(p) {}
            ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, {})), parent(o.parent) {}
            ChildAwaiter(const ChildAwaiter&) = delete;
            ~ChildAwaiter()
            {
                if (child) child.destroy();
            }
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept
            {
                parent->wait = WaitKind::Child;
                parent->child = child;
                child.promise().continuation = HandleType::from_promise(*parent);
                child.promise().frameClock = parent->frameClock;
                return child;
            }
            void await_resume()
            {
                parent->child = {};
                parent->wait = WaitKind::None;
                if (child && child.promise().error) std::rethrow_exception(child.promise().error);
            }
        };
        ChildAwaiter await_transform(Routine r);

    private:
        std::suspend_always Begin(WaitKind kind, float seconds)
        {
            wait = kind;
            remaining = seconds;
            sinceFrame = frameClock ? *frameClock : 0;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o)
        {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool Valid() const { return bool(handle_); }
    /// Gives the coroutine to a new owner (the scheduler), leaving this empty.
    HandleType Detach() { return std::exchange(handle_, {}); }

private:
    explicit Routine(HandleType h) : handle_(h) {}
    void Destroy()
    {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    HandleType handle_;
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine r)
{
    return ChildAwaiter(r.Detach(), this);
}

} // namespace Veltmoor::Platform
