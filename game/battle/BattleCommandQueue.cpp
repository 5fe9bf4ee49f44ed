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
    // Held by the boundary hook, so it expires with the application that runs it.
    std::weak_ptr<int> alive;
};

Session& Current() {
    static Session session;
    return session;
}

GameView* LiveBattle() {
    GameView* battle = GameView::Instance();
    return battle && !battle->disposed() ? battle : nullptr;
}
}  // namespace

void BattleCommandQueue::Install(Engine::Application& app) {
    Current() = Session{};
    auto token = std::make_shared<int>(0);
    Current().alive = token;
    app.AddHook(Engine::Application::Phase::FixedStep, [token] {
        if (Current().alive.lock() == token) {
            Boundary();
        }
    });
    app.AddHook(Engine::Application::Phase::Update, [token] {
        GameView* battle = LiveBattle();
        if (Current().alive.lock() == token && battle && battle->IsPaused()) {
            ApplyPending();
        }
    });
}

bool BattleCommandQueue::Installed() {
    return !Current().alive.expired();
}

void BattleCommandQueue::Submit(std::string name, Arguments arguments, Done done) {
    Current().pending.push_back({std::move(name), std::move(arguments), std::move(done)});
}

void BattleCommandQueue::Send(std::string name, Arguments arguments, Done done) {
    if (Installed()) {
        Submit(std::move(name), std::move(arguments), std::move(done));
        return;
    }
    const CommandResult result = BattleCommands::Execute(name, arguments);
    if (done) {
        done(result);
    }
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

void BattleCommandQueue::ApplyPending() {
    // In their order; a command may submit another, which waits for the next boundary.
    std::vector<Pending> due = std::move(Current().pending);
    Current().pending.clear();
    for (Pending& command : due) {
        const CommandResult result = Run(command.name, command.arguments);
        if (command.done) {
            command.done(result);
        }
    }
}

void BattleCommandQueue::Boundary() {
    if (!LiveBattle()) {
        return;
    }
    Session& session = Current();
    ++session.step;
    // Submitted first, then the players.
    ApplyPending();
    // A player may add another player; those start at the next boundary.
    const size_t players = session.players.size();
    for (size_t i = 0; i < players; ++i) {
        // A command (quit) may have ended the battle.
        if (!LiveBattle()) {
            return;
        }
        const auto player = session.players[i];
        (*player)(session.step);
    }
}

}  // namespace Project
