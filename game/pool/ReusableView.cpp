/*
 * Ends one use of a pooled view and sends it back. Delayed calls and sequences started through the
 * view are tied to it, so Dispose can stop them together before telling subscribers and pushing
 * the view to the pool.
 */
#include "game/pool/ReusableView.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/SequenceSystem.h"
#include "game/pool/ReusablePool.h"

namespace Project {

void ReusableView::Register() {
    Engine::ComponentRegistry::Register<ReusableView>("ReusableView",
                                                      [](ReusableView&, Engine::FieldReader&) {});
}

void ReusableView::Dispose() {
    if (!handedOut) {
        return;
    }
    // Cleared before the subscribers run, so a Dispose called from one of them returns at the
    // check above.
    handedOut = false;
    KillTimers();
    // A subscriber may destroy the view; self is tested before any member is read again.
    const Engine::Ref<ReusableView> self(this);
    onDispose.OnNext();
    // Back to the pool once every holder has heard, as the last to hear.
    if (self && !poolKey.empty()) {
        ReusablePool::Push(poolKey, *this);
    }
}

void ReusableView::KillTimers() {
    Engine::Tween::KillTarget(*this);
    gameObject().VisitDescendants(
        true, [](Engine::GameObject& object) { Engine::Tween::KillTarget(object.transform()); });
    Engine::StopAllSequences(*this);
}

Engine::Tween ReusableView::DelayedCall(float seconds, std::function<void()> callback, bool realTime) {
    return Engine::Tween::DelayedCall(seconds, std::move(callback), realTime).SetTarget(*this);
}

Engine::SequenceHandle ReusableView::StartSequence(Engine::Sequence sequence) {
    return Engine::StartSequence(*this, std::move(sequence));
}

}  // namespace Project
