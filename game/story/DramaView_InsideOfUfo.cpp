/*
 * Plays the briefing aboard the ship as one timed sequence: the camera levels and moves in, the
 * doors open, the figures walk up, and the boss points and speaks. Awake stores the resting
 * positions of doors and figures, and the later moves are measured from those. Unbound parts are
 * skipped while the waits still run, so the timing stays the same. The waits add up to 15 seconds
 * before Finish.
 */
#include "game/story/DramaView_InsideOfUfo.h"

#include "engine/resources/FieldReader.h"
#include "engine/sequence/SequenceSystem.h"
#include "engine/sequence/Wait.h"
#include "engine/tween/Tween.h"
#include "game/story/DramaScreenView.h"

namespace Project {

void DramaView_InsideOfUfo::Bind(DramaView_InsideOfUfo& self, Engine::FieldReader& fields) {
    fields.Read("insideCamera", self.insideCamera);
    fields.Read("doorR", self.doorR);
    fields.Read("doorL", self.doorL);
    fields.Read("bossZenkel", self.bossZenkel);
    fields.Read("zakoZenkels", self.zakoZenkels);
}

void DramaView_InsideOfUfo::Awake() {
    if (doorR) {
        doorPositionR = doorR->transform().localPosition();
    }
    if (doorL) {
        doorPositionL = doorL->transform().localPosition();
    }
    if (bossZenkel) {
        bossZenkelPosition = bossZenkel->transform().localPosition();
    }
    zakoZenkelPositions.clear();
    for (const auto& zako : zakoZenkels) {
        // An unbound figure still gets an entry, so both lists keep the same indices in Briefing.
        zakoZenkelPositions.push_back(zako ? zako->transform().localPosition() : glm::vec3(0.0f));
    }
}

void DramaView_InsideOfUfo::SetIndex(int index) {
    if (index == 0) {
        Engine::StartSequence(*this, Briefing());
    }
}

void DramaView_InsideOfUfo::WalkUp(DramaFigure& figure, const glm::vec3& from) {
    figure.SetTrigger("Walking");
    // The callback runs when the walk ends, so it holds a reference it can test instead of a bare
    // pointer.
    Engine::Ref<DramaFigure> walker = &figure;
    // The figure moves toward lower z at an even pace, and returns to Idle on arrival.
    Engine::Tween::LocalMove(figure.transform(), from - glm::vec3(0, 0, walkDistance), walkSeconds)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([walker] {
            if (walker) {
                walker->SetTrigger("Idle");
            }
        });
}

Engine::Sequence DramaView_InsideOfUfo::Briefing() {
    DramaScreenView& overlay = Overlay();
    // Held as a reference because the message comes many seconds later, when the overlay is tested
    // again before use.
    Engine::Ref<DramaScreenView> screen = &overlay;
    overlay.VeilFadeOut(1.0f);
    Engine::Transform* camera = insideCamera ? &insideCamera->transform() : nullptr;
    if (camera) {
        // Set while the veil is still nearly opaque, so the jump to the starting view is hardly
        // seen.
        camera->SetLocalPosition({0.0f, 0.3f, -5.0f});
        camera->SetLocalEulerAngles({-30.0f, 0.0f, 0.0f});
    }
    co_await Engine::WaitForSeconds(1.0f);

    if (camera) {
        Engine::Tween::Sequence()
            .Append(Engine::Tween::LocalRotate(*camera, {0, 0, 0}, 2.0f))
            .Append(Engine::Tween::LocalMove(*camera, {0.0f, 0.3f, 5.0f}, 2.0f))
            .SetTarget(*camera);
    }
    // Covers the 2 second turn and the 2 second move that follows it.
    co_await Engine::WaitForSeconds(4.0f);

    if (doorR) {
        // The doors slide in opposite directions along x, each by doorShift from its stored
        // position.
        Engine::Tween::LocalMove(doorR->transform(), doorPositionR - glm::vec3(doorShift, 0, 0), 1.0f);
    }
    if (doorL) {
        Engine::Tween::LocalMove(doorL->transform(), doorPositionL + glm::vec3(doorShift, 0, 0), 1.0f);
    }
    co_await Engine::WaitForSeconds(1.0f);

    if (camera) {
        // Move and turn are separate tweens here, so they run together, alongside the walk.
        Engine::Tween::LocalMove(*camera, {0.0f, 0.3f, -2.0f}, 4.5f);
        Engine::Tween::LocalRotate(*camera, {-20.0f, 0.0f, 0.0f}, 4.5f);
    }
    if (bossZenkel) {
        WalkUp(*bossZenkel, bossZenkelPosition);
    }
    for (size_t i = 0; i < zakoZenkels.size(); ++i) {
        if (zakoZenkels[i]) {
            WalkUp(*zakoZenkels[i], zakoZenkelPositions[i]);
        }
    }
    // walkSeconds must stay below this wait: a walk that ended later would set Idle over the
    // boss's Point.
    co_await Engine::WaitForSeconds(6.0f);

    if (bossZenkel) {
        bossZenkel->SetTrigger("Point");
    }
    co_await Engine::WaitForSeconds(1.0f);
    if (screen) {
        screen->SetMessage("That planet.");
    }
    co_await Engine::WaitForSeconds(2.0f);
    Finish();
}

}  // namespace Project
