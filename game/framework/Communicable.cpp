/*
 * Routes a message from one view's communicable to another's, with an empty one that just logs.
 */
#include "game/framework/Communicable.h"

#include "engine/core/Log.h"

namespace Orvane::Core {

void EmptyCommunicable::Communicate(ICommunicable*) {
    Engine::Log::Info("You are communicating to an empty communicatable");
}

void CommunicableAbstractView::SetCommunicable(ICommunicable* value) {
    // Null falls back to the empty one, so MakeCommunication needs no check.
    communicable = value ? value : &empty;
}

void CommunicableAbstractView::MakeCommunication(CommunicableAbstractView& receiver) {
    communicable->Communicate(receiver.communicable);
}

}  // namespace Orvane::Core
