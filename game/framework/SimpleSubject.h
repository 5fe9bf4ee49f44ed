#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Orvane::Core {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// One subscriber of a SimpleSubject; disposing it removes it from its subject.
class SimpleSubjectSubscription : public IDisposable {
public:
    explicit SimpleSubjectSubscription(std::function<void()> callback) : action(std::move(callback)) {}

    void SetDisposeCallback(std::function<void()> callback) { disposeCallback = std::move(callback); }
    void Dispose() override;

    std::function<void()> action;

private:
    std::function<void()> disposeCallback;
};

// A parameterless event. Fires newest subscriber first, so a callback may dispose its own
// subscription (or newer ones) while the subject fires.
class SimpleSubject {
public:
    SimpleSubject() = default;
    SimpleSubject(const SimpleSubject&) = delete;
    SimpleSubject& operator=(const SimpleSubject&) = delete;
    ~SimpleSubject();

    std::shared_ptr<SimpleSubjectSubscription> Subscribe(std::function<void()> action);
    void OnNext();
    size_t Count() const { return subscriptions.size(); }

private:
    std::vector<std::shared_ptr<SimpleSubjectSubscription>> subscriptions;
    // Lets a subscription outliving its subject dispose safely.
    std::shared_ptr<SimpleSubject*> self = std::make_shared<SimpleSubject*>(this);
};

}  // namespace Orvane::Core
