#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceHandle.h"

namespace Orvane::Core {

// Runs timed sequences for code that has no component of its own. A disabled host destroys its
// object, so the next use makes a fresh one.
class SequenceHost : public Engine::Component {
public:
    static SequenceHost& instance();
    static Engine::SequenceHandle StartStaticSequence(Engine::Sequence sequence);

    void OnDisable() override;

private:
    static inline Engine::Ref<SequenceHost> m_Instance;
};

}  // namespace Orvane::Core
