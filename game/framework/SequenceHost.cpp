/*
 * Supplies a component to run sequences on, created when first needed and looked up again on each
 * start.
 */
#include "game/framework/SequenceHost.h"

#include "engine/scene/GameObject.h"
#include "engine/sequence/SequenceSystem.h"

namespace Orvane::Core {

SequenceHost& SequenceHost::instance() {
    // The reference may still be set while its object awaits destruction, so the mark is checked
    // too.
    if (!m_Instance || m_Instance->gameObject().IsMarkedForDestroy()) {
        m_Instance = &Engine::GameObject::Create("SequenceHost").AddComponent<SequenceHost>();
    }
    return *m_Instance;
}

Engine::SequenceHandle SequenceHost::StartStaticSequence(Engine::Sequence sequence) {
    return Engine::StartSequence(instance(), std::move(sequence));
}

void SequenceHost::OnDisable() {
    Engine::GameObject::Destroy(&gameObject());
}

}  // namespace Orvane::Core
