/*
 * Plays the two planet scenes as timed sequences that end in Finish. The sequences wait for fixed
 * times rather than for the tweens, so a changed tween length needs its wait changed too.
 */
#include "game/story/DramaView_Earth.h"

#include "engine/resources/FieldReader.h"
#include "engine/sequence/SequenceSystem.h"
#include "engine/sequence/Wait.h"
#include "engine/tween/Tween.h"
#include "game/story/DramaScreenView.h"

namespace Project {

void DramaView_Earth::Bind(DramaView_Earth& self, Engine::FieldReader& fields) {
    fields.Read("ufos", self.ufos);
}

void DramaView_Earth::SetIndex(int index) {
    if (index == 0) {
        Engine::StartSequence(*this, Arrival());
    } else if (index == 1) {
        Engine::StartSequence(*this, Descent());
    }
}

Engine::Sequence DramaView_Earth::Arrival() {
    Overlay().VeilFadeOut(3.0f);
    // The veil clears in the first 3 seconds, leaving 3 seconds of open view.
    co_await Engine::WaitForSeconds(6.0f);
    Finish();
}

Engine::Sequence DramaView_Earth::Descent() {
    co_await Engine::WaitForSeconds(1.0f);
    for (size_t i = 0; i < ufos.size(); ++i) {
        if (!ufos[i]) {
            continue;
        }
        Engine::Transform& ufo = ufos[i]->transform();
        // Ships leave 0.3 seconds apart, move for 1 second, then shrink for 1. The ship at index 2
        // is done after 2.6 seconds. An unbound entry is skipped but keeps its time slot.
        Engine::Tween::Sequence()
            .AppendInterval(0.3f * static_cast<float>(i))
            .Append(Engine::Tween::LocalMove(ufo, {0, 0, 0}, 1.0f))
            .Append(Engine::Tween::Scale(ufo, 0.0f, 1.0f))
            .SetTarget(ufo);
    }
    // Only the first ship is done by now; later ones finish while the veil closes.
    co_await Engine::WaitForSeconds(2.0f);
    Overlay().VeilFadeIn(3.0f);
    co_await Engine::WaitForSeconds(3.0f);
    Finish();
}

}  // namespace Project
