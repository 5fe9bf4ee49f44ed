/*
 * Turns a co_await on a wait into a Suspend call on the running sequence, with the kind of wait
 * and its length or predicate. The promise must have its state by then; the SequenceState
 * constructor or the awaiting parent sets it.
 */
#include "engine/sequence/Wait.h"

#include "engine/sequence/SequenceState.h"

namespace Engine {

void WaitForSeconds::await_suspend(Sequence::Handle frame) const {
    frame.promise().state->Suspend(frame, SequenceState::Wait::GameSeconds, seconds);
}

void WaitForSecondsRealtime::await_suspend(Sequence::Handle frame) const {
    frame.promise().state->Suspend(frame, SequenceState::Wait::RealSeconds, seconds);
}

void NextFrame::await_suspend(Sequence::Handle frame) const {
    frame.promise().state->Suspend(frame, SequenceState::Wait::Frame);
}

void NextFixedStep::await_suspend(Sequence::Handle frame) const {
    frame.promise().state->Suspend(frame, SequenceState::Wait::FixedStep);
}

void WaitUntil::await_suspend(Sequence::Handle frame) {
    // By now await_ready has called the predicate once and got false; the state owns it from here
    // on.
    frame.promise().state->Suspend(frame, SequenceState::Wait::Until, 0, std::move(predicate));
}

}  // namespace Engine
