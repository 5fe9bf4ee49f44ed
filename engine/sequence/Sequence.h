#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class SequenceState;

// A timed sequence: a coroutine that runs on a host component (see StartSequence) and waits with
//   co_await WaitForSeconds(s);  co_await WaitForSecondsRealtime(s);  co_await NextFrame();
//   co_await NextFixedStep();    co_await WaitUntil(pred);            co_await task;
//   co_await OtherSequence(...);  // runs it to its end, on the same host
// It runs at once up to its first wait. It ends when the host's object is destroyed or
// deactivated, or when stopped; its frame (and every nested one) is then destroyed.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        SequenceState* state = nullptr;        // the running sequence this frame belongs to
        std::coroutine_handle<> continuation;  // the sequence awaiting this one
        std::exception_ptr exception;

        // Frames come from storage kept for reuse, so a sequence started often costs no heap call.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToAwaiting {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle self) noexcept {
                    auto next = self.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ToAwaiting{};
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        // Suspends `self` until the returned callback is called (at most once counts).
        std::function<void()> SuspendUntilWoken(Handle self);
    };

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    auto operator co_await() && noexcept {
        struct Nested {
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().state = parent.promise().state;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() const {
                if (child && child.promise().exception) {
                    std::rethrow_exception(child.promise().exception);
                }
            }
        };
        return Nested{handle};
    }

    // Hands the frame over to the runner.
    Handle Release() { return std::exchange(handle, nullptr); }

private:
    explicit Sequence(Handle owned) : handle(owned) {}

    Handle handle;
};

}  // namespace Engine
