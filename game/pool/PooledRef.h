#pragma once

#include "engine/scene/Ref.h"

namespace Project {

// A holder's handle to a pooled view: empty once that use of the view ended (the view went back
// to the pool, was handed to someone else, or was destroyed), so a stale holder cannot act on it.
template <class T>
class PooledRef {
public:
    PooledRef() = default;
    PooledRef(T* view) : ref(view), handOut(view ? view->reusedCount : 0) {}
    PooledRef(T& view) : PooledRef(&view) {}

    T* Get() const {
        T* view = ref.Get();
        return view && view->IsHandedOut() && view->reusedCount == handOut ? view : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    void Reset() { *this = PooledRef(); }

private:
    Engine::Ref<T> ref;
    int handOut = 0;
};

}  // namespace Project
