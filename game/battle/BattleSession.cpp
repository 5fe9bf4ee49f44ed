/*
 * Runs one command-line battle, from its options to its recording and report. Start settles the
 * options, sets the battle up and then hooks into the command queue: a listener notes the
 * commands, and players act at each step, with the one that takes the state hash added last. The
 * lambdas keep no session data of their own but the replay's cursor; they reach the rest through
 * one shared state. Finish and Report read that state after the run, so they belong after a Start
 * that succeeded.
 */
#include "game/battle/BattleSession.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/battle/Autoplay.h"
#include "game/battle/BattleCommandQueue.h"
#include "game/battle/BattleReport.h"
#include "game/battle/BattleStateHash.h"
#include "game/battle/GameView.h"
#include "game/battle/HeadlessBattle.h"
#include "game/data/GameVersion.h"

namespace Project {

namespace {
// `options` holds the settled values, not the ones asked for. `hash` and `hashStep` change
// together and stay as they are once `over` is set.
struct State {
    BattleSession::Options options;
    BattleRecording recording;
    std::optional<BattleRecording> replay;
    std::string hash;
    long long hashStep = 0;
    bool over = false;
};

State& Current() {
    static State state;
    return state;
}

bool Over(const GameView& battle) {
    return battle.State.Value() == GameState::Win || battle.State.Value() == GameState::Lose;
}

void TakeHash(long long step) {
    State& state = Current();
    GameView* battle = GameView::Instance();
    // Once the battle is over its hash is frozen, so steps that still run afterwards change
    // neither the hash nor its step.
    if (state.over || !battle || battle->disposed()) {
        return;
    }
    state.hash = BattleStateHash::Of(*battle);
    state.hashStep = step;
    // Set after hashing, so the step that decides the battle is the last one in the hash.
    state.over = Over(*battle);
}
}  // namespace

bool BattleSession::Start(Engine::Application& app, const Options& asked, std::string& error) {
    // Clears what an earlier session left, so its commands and hash cannot end up in this one.
    Current() = State{};
    State& state = Current();
    state.options = asked;
    BattleSession::Options& options = state.options;
    if (!options.replayFile.empty()) {
        state.replay = BattleRecording::Load(options.replayFile, error);
        if (!state.replay) {
            return false;
        }
        options.stageId = state.replay->stage;
        options.difficulty = state.replay->difficulty;
        options.seed = state.replay->seed;
        // The recording holds every start of a wave; nothing else may act.
        options.autoWaves = false;
        options.autoplay.clear();
    }
    // The name is looked up before the battle is set up, so a bad one fails early. A replay has
    // cleared it, so the bot and the replay are never both players.
    std::optional<Autoplay::Strength> strength;
    if (!options.autoplay.empty()) {
        strength = Autoplay::StrengthByName(options.autoplay);
        if (!strength) {
            error = "unknown bot '" + options.autoplay + "' (careful or strong)";
            return false;
        }
    }
    // Every session battle has a seed, drawn when none is asked for, so that any recording replays.
    if (!options.seed) {
        options.seed = static_cast<std::uint32_t>(Engine::Random::Range(0, 1 << 30));
    }
    GameView::outcomeSeed = options.seed;
    if (!HeadlessBattle::Start(app, {options.stageId, options.difficulty, options.autoWaves}, error)) {
        return false;
    }
    state.recording.gameVersion = GameVersion();
    state.recording.stage = options.stageId;
    state.recording.difficulty = options.difficulty;
    state.recording.seed = *options.seed;
    BattleCommandQueue::SetListener(
        [](long long step, const std::string& name, const BattleCommandQueue::Arguments& arguments) {
            Current().recording.commands.push_back({step, name, arguments});
        });
    if (state.replay) {
        // The cursor lives inside the lambda and moves on before each command runs. With commands
        // at steps 3, 3 and 7, the call for step 3 runs two of them and the call for step 7 the
        // third.
        BattleCommandQueue::AddPlayer([next = size_t(0)](long long step) mutable {
            const BattleRecording& replay = *Current().replay;
            while (next < replay.commands.size() && replay.commands[next].step <= step) {
                const auto& command = replay.commands[next++];
                BattleCommandQueue::Run(command.name, command.arguments);
            }
        });
    }
    if (strength) {
        BattleCommandQueue::AddPlayer(Autoplay::Player(*strength));
    }
    // Taken after the step's commands, so it sees what they did as the recording saw it.
    BattleCommandQueue::AddPlayer([](long long step) {
        TakeHash(step);
        const auto& replay = Current().replay;
        // A replay stops where its recording did, even when the battle is undecided there, and
        // setting `over` keeps the hash from that step.
        if (replay && step >= replay->steps) {
            Current().over = true;
            Engine::Application::Quit(0);
        }
    });
    return true;
}

bool BattleSession::Finish(std::string& error) {
    State& state = Current();
    if (state.options.recordFile.empty()) {
        return true;
    }
    // The recording ends at the step of the last hash, not at the last step run, so the two always
    // describe the same moment.
    state.recording.steps = state.hashStep;
    state.recording.stateHash = state.hash;
    return state.recording.Save(state.options.recordFile, error);
}

nlohmann::ordered_json BattleSession::Report() {
    State& state = Current();
    // Without a battle this is null, and the first assignment below turns it into an object.
    nlohmann::ordered_json report = BattleReport::Current();
    report["seed"] = *state.options.seed;
    report["stateHash"] = state.hash;
    report["hashStep"] = state.hashStep;
    report["commands"] = state.recording.commands.size();
    if (state.replay) {
        report["replayOf"] = state.options.replayFile;
        // Both must agree: the same hash reached at another step is no match.
        report["replayMatches"] =
            state.replay->stateHash == state.hash && state.replay->steps == state.hashStep;
    }
    if (!state.options.autoplay.empty()) {
        report["bot"] = state.options.autoplay;
        report["unitsRelied"] = Autoplay::UnitsRelied();
    }
    return report;
}

}  // namespace Project
