#include "game/stages/EndlessChains.h"

#include <memory>
#include <string>

#include "engine/core/Error.h"
#include "game/stages/BattleStarter.h"
#include "game/stages/GameContext.h"

namespace Project {

namespace {

constexpr const char* kTitle = "Endless Army";

std::shared_ptr<GameContext> StageAt(int position) {
    auto& list = GameContext::GetList();
    if (position < 0 || position >= static_cast<int>(list.size())) {
        throw Engine::Error("The endless mode has no catalogue stage at position " +
                            std::to_string(position));
    }
    return list[static_cast<size_t>(position)];
}

}  // namespace

void EndlessChains::PlayEndlessMode() {
    auto context = StageAt(firstStage);
    context->nextCallback = [] { PlayChallenges(firstStage); };
    context->exitCallback = [] { BattleStarter::Back(); };
    context->IsEndlessMode = true;
    context->title = kTitle;
    BattleStarter::Start({context, true, {}});
}

void EndlessChains::PlayChallenges(int stage) {
    // The chain owns its position: each win moves "next" on to the following stage.
    auto position = std::make_shared<int>(stage);
    auto context = StageAt(stage);
    context->title = kTitle;
    context->nextCallback = [position] { PlayChallenges(*position); };
    context->exitCallback = [] { BattleStarter::Back(); };
    BattleStarter::Start({context, true, [position](GameState state) {
                              if (state == GameState::Win) {
                                  ++*position;
                              }
                          }});
}

}  // namespace Project
