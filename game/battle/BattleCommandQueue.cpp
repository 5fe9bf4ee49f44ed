#include "game/battle/BattleCommandQueue.h"

#include <memory>
#include <utility>

#include "engine/core/Application.h"
#include "game/battle/GameView.h"

namespace Project {

namespace {
struct Pending {
    std::string name;
    BattleCommandQueue::Arguments arguments;
    BattleCommandQueue::Done done;
};

struct Session {
    std::vector<Pending> pending;
    // Shared, so a player keeps its own state while the list grows under it.
    std::vector<std::shared_ptr<BattleCommandQueue::Player>> players;
    BattleCommandQueue::Listener listener;
    long long step = 0;
};

Session& Current() {
    static Session session;
    return session;
}

int& Generation() {
    static int generation = 0;
    return generation;
}
}  // namespace

void BattleCommandQueue::Install(Engine::Application& app) {
    Current() = Session{};
    const int generation = ++Generation();
    app.AddHook(Engine::Application::Phase::FixedStep, [generation] {
        if (generation == Generation()) {
            Boundary();
        }
    });
}

void BattleCommandQueue::Submit(std::string name, Arguments arguments, Done done) {
    Current().pending.push_back({std::move(name), std::move(arguments), std::move(done)});
}

CommandResult BattleCommandQueue::Run(const std::string& name, const Arguments& arguments) {
    CommandResult result = BattleCommands::Execute(name, arguments);
    if (result && Current().listener) {
        Current().listener(Current().step, name, arguments);
    }
    return result;
}

void BattleCommandQueue::AddPlayer(Player player) {
    Current().players.push_back(std::make_shared<Player>(std::move(player)));
}

void BattleCommandQueue::SetListener(Listener listener) {
    Current().listener = std::move(listener);
}

long long BattleCommandQueue::Step() {
    return Current().step;
}

void BattleCommandQueue::Boundary() {
    GameView* battle = GameView::Instance();
    if (!battle || battle->disposed()) {
        return;
    }
    Session& session = Current();
    ++session.step;
    // Submitted first, in their order; a command may submit another, which waits for the next boundary.
    std::vector<Pending> due = std::move(session.pending);
    session.pending.clear();
    for (Pending& command : due) {
        const CommandResult result = Run(command.name, command.arguments);
        if (command.done) {
            command.done(result);
        }
    }
    // A player may add another player; those start at the next boundary.
    const size_t players = session.players.size();
    for (size_t i = 0; i < players; ++i) {
        // A command (quit) may have ended the battle.
        if (!GameView::Instance() || GameView::Instance()->disposed()) {
            return;
        }
        const auto player = session.players[i];
        (*player)(session.step);
    }
}

}  // namespace Project
