/*
 * Hands one result to everyone waiting for it, by callback or by co_await. Copies of a task point
 * to one shared State: setting the result stores the value there and runs the queued
 * continuations, while a continuation added later runs at once. An awaiting sequence queues a wake
 * callback instead, so it goes on when its state is next checked, not inside SetResult. No lock
 * guards the State, so use from several threads needs one outside.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sequence/Sequence.h"

namespace Engine {

// A result that arrives later (or is there already). Copies share one result. Continuations run
// in the order they were added, when the result is set, or at once when it is already there.
// A Sequence can co_await it.
template <class T = void>
class Task {
public:
    // Void tasks carry std::monostate.
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    // A pending task.
    Task() : state(std::make_shared<State>()) {}

    static Task FromResult(Value value) requires(!std::is_void_v<T>) {
        Task task;
        task.SetResult(std::move(value));
        return task;
    }
    static Task Completed() requires std::is_void_v<T> {
        Task task;
        task.SetResult();
        return task;
    }

    void SetResult(Value value) requires(!std::is_void_v<T>) { Complete(std::move(value)); }
    void SetResult() requires std::is_void_v<T> { Complete(Value{}); }

    bool IsCompleted() const { return state->result.has_value(); }
    // The reference points into the shared state, so it holds only while a copy of the task lives.
    const Value& Result() const requires(!std::is_void_v<T>) {
        if (!state->result) {
            throw std::logic_error("Task result read before the task completed");
        }
        return *state->result;
    }

    void ContinueWith(std::function<void(const Value&)> continuation) requires(!std::is_void_v<T>) {
        // Captures a plain pointer, because the state stores this continuation: a shared pointer
        // would form a cycle and keep the state of a never completed task alive.
        Then([state = state.get(), continuation = std::move(continuation)] { continuation(*state->result); });
    }
    void ContinueWith(std::function<void()> continuation) requires std::is_void_v<T> {
        Then(std::move(continuation));
    }

    auto operator co_await() const {
        struct Awaiter {
            // Shares ownership, so the result is still there for await_resume even if the awaited
            // task object is gone by then.
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->result.has_value(); }
            void await_suspend(Sequence::Handle frame) {
                state->continuations.push_back(frame.promise().SuspendUntilWoken(frame));
            }
            auto await_resume() const {
                if constexpr (!std::is_void_v<T>) {
                    return *state->result;
                }
            }
        };
        return Awaiter{state};
    }

private:
    struct State {
        std::optional<Value> result;
        std::vector<std::function<void()>> continuations;
    };

    void Complete(Value value) {
        if (state->result) {
            Log::Warning("A task was completed twice; the second result is ignored");
            return;
        }
        state->result = std::move(value);
        // Moved out before the walk, so the list being walked cannot change; a continuation added
        // from inside one runs at once, since the result is already set.
        auto waiting = std::move(state->continuations);
        state->continuations.clear();
        for (auto& continuation : waiting) {
            continuation();
        }
    }

    void Then(std::function<void()> continuation) {
        if (state->result) {
            continuation();
        } else {
            state->continuations.push_back(std::move(continuation));
        }
    }

    std::shared_ptr<State> state;
};

}  // namespace Engine
