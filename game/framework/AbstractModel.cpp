/*
 * Disposes a model once, announcing it before releasing what it owns.
 */
#include "game/framework/AbstractModel.h"

namespace Orvane::Core {

void AbstractModel::Dispose() {
    if (isDisposed) {
        return;
    }
    isDisposed = true;
    onDispose.OnNext();
    // Moved out so that a disposal touching the list cannot disturb the loop.
    auto owned = std::move(disposables);
    disposables.clear();
    for (auto& disposable : owned) {
        if (disposable) {
            disposable->Dispose();
        }
    }
}

}  // namespace Orvane::Core
