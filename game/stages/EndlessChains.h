#pragma once

#include <memory>

namespace Project {

class GameContext;

// The endless mode's battles: catalogue stages played one after another as "Endless Army". Each
// battle gets its own copy of the catalogue context, so the world map's stages keep their titles,
// flags and callbacks.
class EndlessChains {
public:
    static constexpr int firstStage = 10;

    static void PlayEndlessMode();
    // Plays catalogue stage `stage`; after a win "Next" plays the following one, after a loss
    // the same one again. The last catalogue stage has no "Next".
    static void PlayChallenges(int stage);

private:
    static void Play(int stage, bool endless);
};

}  // namespace Project
