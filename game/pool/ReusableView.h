#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceHandle.h"
#include "engine/tween/Tween.h"
#include "game/framework/IModel.h"

namespace Project {

// Base of every view the pool hands out. Disposing does not destroy it: the pool takes it back,
// switched off, and the next request for its template reuses it.
class ReusableView : public Engine::Component, public Orvane::Core::IModel {
public:
    // As a plain component: a template that needs nothing but pooling.
    static void Register();
    Orvane::Core::SimpleSubject& OnDispose() override { return onDispose; }
    // Ends everything the view started (tweens on its transforms, its delayed calls and sequences),
    // then hands it back.
    // Only a view that is handed out can be disposed; a second call before the next hand-out does nothing.
    void Dispose() override;
    // Called on every hand-out, the first included; views reset their per-use state here.
    virtual void OnReuse() {}

    // How many times the pool handed this view out again after the first time.
    int reusedCount = 0;
    bool IsHandedOut() const { return handedOut; }

    // Timers and sequences that die with this use of the view.
    Engine::Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime = false);
    Engine::SequenceHandle StartSequence(Engine::Sequence sequence);

private:
    friend class ReusablePool;
    void KillTimers();
    Orvane::Core::SimpleSubject onDispose;
    bool handedOut = false;
    // The template path it was handed out under.
    std::string poolKey;
};

}  // namespace Project
