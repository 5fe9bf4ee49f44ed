/*
 * Builds battles, either directly or behind a loading screen, and gives stage code a way to start
 * them through BattleStarter. Both ways come down to Instantiate; the loading way runs it in a
 * coroutine between two waits and reports through callbacks instead of exceptions. The static
 * loading flag turns away a second load, and the installed factory also refuses while the current
 * battle is not disposed.
 */
#include "game/battle/GameFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Wait.h"
#include "game/battle/BattlePools.h"
#include "game/battle/GameView.h"
#include "game/battle/LoadingScreenFactory.h"
#include "game/framework/SequenceHost.h"
#include "game/framework/Transitioner.h"
#include "game/stages/BattleStarter.h"

namespace Project {

namespace {
constexpr float loadingWaitSeconds = 1.0f;

// Without its screen the battle still loads; the fault is only logged.
Engine::Ref<LoadingScreenView> ShowLoadingScreen(const std::string& title) {
    try {
        return &LoadingScreenFactory::Instantiate(title);
    } catch (const std::exception& fault) {
        Engine::Log::Error(std::string("The loading screen could not be shown: ") + fault.what());
        return {};
    }
}

// The battle, or null with the reason; kept out of the coroutine, whose frame may not hold a
// handler on every compiler.
GameView* Build(std::shared_ptr<GameContext> context, std::string& reason) {
    try {
        return &GameFactory::Instantiate(std::move(context));
    } catch (const std::exception& fault) {
        reason = fault.what();
        Engine::Log::Error("The battle could not be built: " + reason);
        return nullptr;
    }
}

// The coroutine outlives the call that starts it, so it owns its context and callbacks by value;
// `loading` may be a reference only because the caller passes a static.
Engine::Sequence Load(std::shared_ptr<GameContext> context, std::function<void(GameView*)> done,
                      std::function<void(const std::string&)> failed, bool& loading) {
    Engine::Ref<LoadingScreenView> screen = ShowLoadingScreen(context->title);
    co_await Engine::WaitForSecondsRealtime(loadingWaitSeconds);
    std::string reason;
    GameView* battle = Build(context, reason);
    if (battle) {
        co_await Engine::WaitForSecondsRealtime(loadingWaitSeconds);
    }
    // The screen closes whatever happened, so nobody is left behind it.
    if (screen) {
        screen->Dispose();
    }
    // Cleared before the callbacks run, so one that asks for another loading is not turned away.
    loading = false;
    if (!battle) {
        // A caller that can tell the player why takes them back itself.
        if (failed) {
            failed(reason);
        } else {
            BattleStarter::Back();
        }
    }
    if (done) {
        done(battle);
    }
}

// A won or lost battle still counts as live; only disposing it lets the next start request
// through.
bool BattleIsLive() {
    GameView* current = GameView::Instance();
    return current && !current->disposed();
}
}  // namespace

GameView& GameFactory::Instantiate(std::shared_ptr<GameContext> context) {
    GameView& view = GameView::Create(nullptr);
    // The view is in the scene before set-up can fail, so it is disposed here and the original
    // exception passed on.
    try {
        view.SetContext(std::move(context));
        BattlePools::Prewarm(view);
    } catch (...) {
        view.Dispose();
        throw;
    }
    Orvane::Core::Transitioner::Update();
    return view;
}

void GameFactory::InstantiateWithLoadingScreen(std::shared_ptr<GameContext> context,
                                               std::function<void(GameView*)> done,
                                               std::function<void(const std::string&)> failed) {
    if (loading) {
        Engine::Log::Warning("A battle is already loading; the second start request is ignored");
        return;
    }
    loading = true;
    Orvane::Core::SequenceHost::StartStaticSequence(
        Load(std::move(context), std::move(done), std::move(failed), loading));
}

void GameFactory::Install() {
    BattleStarter::SetFactory([](const BattleStarter::Request& request) -> std::shared_ptr<IBattle> {
        if (loading || BattleIsLive()) {
            Engine::Log::Warning("A battle is loading or being played; the start request is ignored");
            return nullptr;
        }
        // The callbacks are copied, because behind a loading screen this runs after the request
        // reference may be gone.
        auto follow = [onState = request.onStateChanged, onCreated = request.onCreated](GameView* battle) {
            if (!battle) {
                return;
            }
            if (onState) {
                battle->State.Subscribe(onState).AddTo(*battle);
            }
            if (onCreated) {
                onCreated();
            }
        };
        if (request.withLoadingScreen) {
            InstantiateWithLoadingScreen(request.context, follow, request.onFailed);
            // No battle exists yet, so there is no handle to return; the caller learns of it
            // through onCreated or onFailed.
            return nullptr;
        }
        // A failed build leaves here as an exception; onFailed serves only the loading way.
        GameView& battle = Instantiate(request.context);
        follow(&battle);
        // The scene owns the battle; the handle does not.
        return std::shared_ptr<IBattle>(std::shared_ptr<void>(), static_cast<IBattle*>(&battle));
    });
}

}  // namespace Project
