/*
 * Starts catalogue stages under a common title and links each to the one after it. Both public
 * entries go through Play, and the Next callback leads back into PlayChallenges, so the chain
 * advances one battle at a time.
 */
#include "game/stages/EndlessChains.h"

#include <memory>
#include <string>

#include "engine/core/Error.h"
#include "game/stages/BattleStarter.h"
#include "game/stages/GameContext.h"

namespace Project {

namespace {

constexpr const char* kTitle = "Endless Army";

// Checks the position before indexing; a negative one would otherwise turn into a huge size_t.
const GameContext& StageAt(int position) {
    auto& list = GameContext::GetList();
    if (position < 0 || position >= static_cast<int>(list.size())) {
        throw Engine::Error("The endless mode has no catalogue stage at position " +
                            std::to_string(position));
    }
    return *list[static_cast<size_t>(position)];
}

}  // namespace

void EndlessChains::PlayEndlessMode() {
    Play(firstStage, true);
}

void EndlessChains::PlayChallenges(int stage) {
    Play(stage, false);
}

void EndlessChains::Play(int stage, bool endless) {
    auto context = std::make_shared<GameContext>(StageAt(stage));
    context->title = kTitle;
    context->IsEndlessMode = endless;
    context->exitCallback = [] { BattleStarter::Back(); };
    // The chain owns its position: a win moves "next" on to the following stage.
    auto position = std::make_shared<int>(stage);
    // With 12 stages, stage 10 gets a Next callback and stage 11 does not, since 12 is not below
    // 12.
    if (stage + 1 < static_cast<int>(GameContext::GetList().size())) {
        // The position is read when Next is chosen, not now: for stage 10 that is 11 after a win
        // and 10 otherwise.
        context->nextCallback = [position] { PlayChallenges(*position); };
    }
    BattleStarter::Start({context, true, [position, stage](GameState state) {
                              if (state == GameState::Win) {
                                  *position = stage + 1;
                              }
                          }});
}

}  // namespace Project
