#pragma once

namespace Project {

// The endless mode's battles: catalogue stages played one after another as "Endless Army".
class EndlessChains {
public:
    static constexpr int firstStage = 10;

    static void PlayEndlessMode();
    static void PlayChallenges(int stage);
};

}  // namespace Project
