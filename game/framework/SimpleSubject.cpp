/*
 * Implements an event whose list shares ownership of the subscriptions with the subscribers.
 * Disposing a subscription runs a callback that erases it from the list if the subject still
 * exists.
 */
#include "game/framework/SimpleSubject.h"

#include <algorithm>

namespace Orvane::Core {

void SimpleSubjectSubscription::Dispose() {
    // Taken out first so a second Dispose removes nothing.
    auto callback = std::move(disposeCallback);
    disposeCallback = nullptr;
    if (callback) {
        callback();
    }
}

// Clears the cell that the dispose callbacks check, so one that runs while the members are being
// destroyed finds no subject.
SimpleSubject::~SimpleSubject() {
    *self = nullptr;
}

std::shared_ptr<SimpleSubjectSubscription> SimpleSubject::Subscribe(std::function<void()> action) {
    auto subscription = std::make_shared<SimpleSubjectSubscription>(std::move(action));
    std::weak_ptr<SimpleSubject*> owner = self;
    // The subscription stores this callback, so capturing a shared pointer would make it own
    // itself. The raw one is only compared.
    SimpleSubjectSubscription* raw = subscription.get();
    subscription->SetDisposeCallback([owner, raw] {
        if (auto alive = owner.lock(); alive && *alive) {
            auto& list = (*alive)->subscriptions;
            auto found =
                std::find_if(list.begin(), list.end(), [raw](const auto& s) { return s.get() == raw; });
            if (found != list.end()) {
                list.erase(found);
            }
        }
    });
    subscriptions.push_back(subscription);
    return subscription;
}

void SimpleSubject::OnNext() {
    for (int i = static_cast<int>(subscriptions.size()) - 1; i >= 0; --i) {
        // A callback may have removed entries; the walk clamps to what is left.
        if (i >= static_cast<int>(subscriptions.size())) {
            continue;
        }
        // The copy keeps the entry alive if its action disposes it while running.
        auto entry = subscriptions[i];
        if (entry->action) {
            entry->action();
        }
    }
}

}  // namespace Orvane::Core
