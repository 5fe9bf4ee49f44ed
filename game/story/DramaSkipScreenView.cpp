/*
 * Raises Skip and disposes itself, either on a tap of one of its buttons or straight from Start
 * when the best exercise level is above 0. Both ways pass through SkipNow, whose disposed check
 * keeps Skip from firing twice.
 */
#include "game/story/DramaSkipScreenView.h"

#include "engine/resources/FieldReader.h"
#include "game/framework/ScreenLoader.h"
#include "game/progress/DataRecorder.h"

namespace Project {

DramaSkipScreenView& DramaSkipScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<DramaSkipScreenView>(path, sortTier);
}

void DramaSkipScreenView::Bind(DramaSkipScreenView& self, Engine::FieldReader& fields) {
    fields.Read("skipButton", self.skipButton);
    fields.Read("skipBackground", self.skipBackground);
}

void DramaSkipScreenView::Awake() {
    for (auto* button : {skipButton.Get(), skipBackground.Get()}) {
        // Either button may be unbound; the other still works.
        if (button) {
            button->onClick.AddListener([this] { SkipNow(); });
        }
    }
}

void DramaSkipScreenView::Start() {
    if (DataRecorder::GetBestExerciseLevel() > 0) {
        SkipNow();
    }
}

void DramaSkipScreenView::SkipNow() {
    // Both buttons may be hit by one tap; the story is skipped once.
    if (disposed()) {
        return;
    }
    // Skip goes out before the overlay is disposed, so listeners run while it still exists.
    Skip.OnNext();
    Dispose();
}

}  // namespace Project
