#include "game/battle/GameFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Wait.h"
#include "game/battle/GameView.h"
#include "game/battle/LoadingScreenFactory.h"
#include "game/framework/SequenceHost.h"
#include "game/framework/Transitioner.h"
#include "game/stages/BattleStarter.h"

namespace Project {

namespace {
constexpr float loadingWaitSeconds = 1.0f;

Engine::Sequence Load(std::shared_ptr<GameContext> context, std::function<void(GameView*)> done,
                      bool& loading) {
    // Without its screen the battle still loads; the fault is only logged.
    Engine::Ref<LoadingScreenView> screen;
    try {
        screen = &LoadingScreenFactory::Instantiate(context->title);
    } catch (const std::exception& fault) {
        Engine::Log::Error(std::string("The loading screen could not be shown: ") + fault.what());
    }
    co_await Engine::WaitForSecondsRealtime(loadingWaitSeconds);
    GameView* battle = nullptr;
    try {
        battle = &GameFactory::Instantiate(context);
    } catch (const std::exception& fault) {
        Engine::Log::Error(std::string("The battle could not be built: ") + fault.what());
    }
    if (battle) {
        co_await Engine::WaitForSecondsRealtime(loadingWaitSeconds);
    }
    // The screen closes whatever happened, so nobody is left behind it.
    if (screen) {
        screen->Dispose();
    }
    loading = false;
    if (!battle) {
        BattleStarter::Back();
    }
    if (done) {
        done(battle);
    }
}

bool BattleIsLive() {
    GameView* current = GameView::Instance();
    return current && !current->disposed();
}
}  // namespace

GameView& GameFactory::Instantiate(std::shared_ptr<GameContext> context) {
    GameView& view = GameView::Create(nullptr);
    try {
        view.SetContext(std::move(context));
    } catch (...) {
        view.Dispose();
        throw;
    }
    Orvane::Core::Transitioner::Update();
    return view;
}

void GameFactory::InstantiateWithLoadingScreen(std::shared_ptr<GameContext> context,
                                               std::function<void(GameView*)> done) {
    if (loading) {
        Engine::Log::Warning("A battle is already loading; the second start request is ignored");
        return;
    }
    loading = true;
    Orvane::Core::SequenceHost::StartStaticSequence(Load(std::move(context), std::move(done), loading));
}

void GameFactory::Install() {
    BattleStarter::SetFactory([](const BattleStarter::Request& request) -> std::shared_ptr<IBattle> {
        if (loading || BattleIsLive()) {
            Engine::Log::Warning("A battle is loading or being played; the start request is ignored");
            return nullptr;
        }
        auto follow = [onState = request.onStateChanged](GameView* battle) {
            if (battle && onState) {
                battle->State.Subscribe(onState).AddTo(*battle);
            }
        };
        if (request.withLoadingScreen) {
            InstantiateWithLoadingScreen(request.context, follow);
            return nullptr;
        }
        GameView& battle = Instantiate(request.context);
        follow(&battle);
        // The scene owns the battle; the handle does not.
        return std::shared_ptr<IBattle>(std::shared_ptr<void>(), static_cast<IBattle*>(&battle));
    });
}

}  // namespace Project
