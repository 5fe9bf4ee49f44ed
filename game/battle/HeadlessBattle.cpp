/*
 * Starts one battle directly from a stage id and options, and quits the application when that
 * battle is over. Start checks the difficulty, resolves the stage through FindStage, sets up the
 * factory and command queue, and only then builds the battle. Every failure comes back as false
 * with a message in `error`. The hooks are added last, so a failed start leaves no per-frame work
 * behind.
 */
#include "game/battle/HeadlessBattle.h"

#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/battle/BattleCommandQueue.h"
#include "game/battle/GameFactory.h"
#include "game/battle/GameView.h"
#include "game/stages/BattleStarter.h"
#include "game/stages/GameContext.h"
#include "game/stages/StageManager.h"

namespace Project {

namespace {
// "exercise-3" -> the built-in list's entry 3.
std::shared_ptr<GameContext> BuiltIn(const std::string& stageId, const std::string& prefix,
                                     const GameContext::ContextList& list, std::string& error) {
    // What follows the prefix must be a whole number and nothing else. "exercise-3" gives index 3;
    // "exercise-" gives a parse fault, "exercise-3x" stops before the end of the text, and
    // "exercise--1" parses but is negative.
    const std::string number = stageId.substr(prefix.size());
    int index = -1;
    auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), index);
    if (fault != std::errc() || end != number.data() + number.size() || index < 0 ||
        index >= static_cast<int>(list.size())) {
        error = "unknown stage '" + stageId + "': there are " + std::to_string(list.size()) + " " + prefix +
                "stages, " + prefix + "0 to " + prefix + std::to_string(static_cast<int>(list.size()) - 1);
        return nullptr;
    }
    return list[static_cast<size_t>(index)];
}
}  // namespace

std::shared_ptr<GameContext> HeadlessBattle::FindStage(const std::string& stageId, std::string& error) {
    // The built-in prefixes are tested first, so an id that begins with one never reaches the
    // catalogue, even when its number is bad.
    if (stageId.starts_with("exercise-")) {
        return BuiltIn(stageId, "exercise-", GameContext::exercises(), error);
    }
    if (stageId.starts_with("experiment-")) {
        return BuiltIn(stageId, "experiment-", GameContext::experiments(), error);
    }
    if (auto context = StageManager::GetDataByID(stageId)) {
        return context;
    }
    error =
        "unknown stage '" + stageId + "' (a catalogue stage id such as stage-01, exercise-N or experiment-0)";
    return nullptr;
}

bool HeadlessBattle::Start(Engine::Application& app, const Options& options, std::string& error) {
    if (options.difficulty < 0 || options.difficulty > 2) {
        error = "unknown difficulty " + std::to_string(options.difficulty) + " (0 normal, 1 hard, 2 extreme)";
        return false;
    }
    auto context = FindStage(options.stageId, error);
    if (!context) {
        return false;
    }
    // Built-in stages keep their own setting (the tutorial multipliers); catalogue stages take the one asked
    // for.
    if (context->category != StageCategory::Exercise) {
        // The context is shared with whoever else holds it, so this write stays visible after the
        // battle.
        context->difficulty = options.difficulty;
    }
    GameFactory::Install();
    BattleCommandQueue::Install(app);
    // A failure while building is turned into a message here, so the caller handles it like a bad
    // stage id.
    try {
        BattleStarter::Start({context, false, nullptr});
    } catch (const std::exception& fault) {
        error = std::string("the battle could not be built: ") + fault.what();
        return false;
    }
    if (options.autoWaves) {
        BattleCommandQueue::AddPlayer([](long long) {
            GameView* battle = GameView::Instance();
            // The queue calls this repeatedly, but a wave is asked for only in an unpaused
            // interval, so calls made during a wave do nothing.
            if (battle->State.Value() == GameState::Interval && !battle->IsPaused()) {
                BattleCommandQueue::Run("start-wave", {});
            }
        });
    }
    // A vanished battle counts as finished too, otherwise the process would run on with nothing to
    // wait for. The exit code is 0 for a win and a loss alike.
    app.AddHook(Engine::Application::Phase::EndOfFrame, [] {
        GameView* battle = GameView::Instance();
        if (!battle || battle->State.Value() == GameState::Win || battle->State.Value() == GameState::Lose) {
            Engine::Application::Quit(0);
        }
    });
    return true;
}

}  // namespace Project
