#include "game/framework/AbstractView.h"

#include "engine/scene/GameObject.h"

namespace Orvane::Core {

void AbstractView::Dispose() {
    if (isDisposed) {
        return;
    }
    isDisposed = true;
    // Destruction waits for the end of the frame, so this view still exists when OnDispose fires.
    Engine::GameObject::Destroy(&gameObject());
    onDispose.OnNext();
}

}  // namespace Orvane::Core
