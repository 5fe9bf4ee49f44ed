#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace Project {

// The entry component of the game: at its first frame it fixes the frame rate, opens the saved
// records, applies (and follows) the stored volumes, shows the title, wires the exercises' exit,
// silences the log outside debug builds and loads the catalogue and master data, in that order.
class Main : public Engine::Component {
public:
    static constexpr int frameRate = 60;

    // Told the name of each start-up step as it finishes (the order is what a test checks).
    static inline std::function<void(std::string_view)> stepDone;

    static Main& Create();

    void Start() override;

    void ManageAudio();
    static void SetTutorial();
    // A plain list of exercises 1 to 5; a row starts its exercise, whose exit comes back here.
    // Nothing in the game opens it; a developer control can.
    static void TutorialList();

private:
    static void Done(std::string_view step);
};

}  // namespace Project
