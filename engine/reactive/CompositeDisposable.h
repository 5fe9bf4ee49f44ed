#pragma once

#include <cstddef>
#include <vector>

#include "engine/reactive/Disposable.h"

namespace Engine {

// A group of disposables ended together. Once disposed, whatever is added is disposed at once.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable disposable);
    // Disposes the members in the order they were added; the group stays usable.
    void Clear();
    // Disposes the members and every later addition.
    void Dispose();
    bool IsDisposed() const { return disposed; }
    size_t Count() const { return members.size(); }

private:
    std::vector<Disposable> members;
    bool disposed = false;
};

}  // namespace Engine
