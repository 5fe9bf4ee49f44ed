#include "engine/reactive/CompositeDisposable.h"

namespace Engine {

void CompositeDisposable::Add(Disposable disposable) {
    if (disposed) {
        disposable.Dispose();
        return;
    }
    members.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
    // Members may add to or clear this group while they are disposed.
    auto ending = std::move(members);
    members.clear();
    for (auto& member : ending) {
        member.Dispose();
    }
}

void CompositeDisposable::Dispose() {
    disposed = true;
    Clear();
}

}  // namespace Engine
