/*
 * When this component is disabled, stops the sequences hosted on its object.
 */
#include "engine/sequence/SequenceRunner.h"

#include "engine/sequence/SequenceSystem.h"

namespace Engine {

void SequenceRunner::OnDisable() {
    SequenceSystem::StopAllOn(gameObject());
}

}  // namespace Engine
