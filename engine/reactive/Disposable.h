#pragma once

#include <functional>
#include <utility>

namespace Engine {

class Component;
class CompositeDisposable;
class GameObject;

// Ends something (a subscription, a timer) when disposed or destroyed. Move-only; disposing twice
// does nothing the second time.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose) : action(std::move(onDispose)) {}
    Disposable(Disposable&& other) noexcept : action(std::exchange(other.action, nullptr)) {}
    Disposable& operator=(Disposable&& other) noexcept;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    void Dispose();
    bool IsDisposed() const { return !action; }

    // Hands the disposable to an owner that disposes it when it ends. A component's subscription
    // ends with the component's object.
    void AddTo(CompositeDisposable& owner) &&;
    void AddTo(GameObject& owner) &&;
    void AddTo(Component& owner) &&;

private:
    std::function<void()> action;
};

}  // namespace Engine
