/*
 * Sends both ways a start can fail, the request's onFailed callback and an exception thrown by
 * Start itself, through one handler that logs the reason, opens a popup and then tells the caller.
 */
#include "game/screens/menu/BattleLaunch.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/screens/common/PopupFactory.h"
#include "game/stages/BattleStarter.h"

namespace Project {

void BattleLaunch::Start(std::shared_ptr<GameContext> context, std::function<void()> onCreated,
                         std::function<void()> onFailed) {
    // Holds onFailed by value, so the copy stored in the request stays usable after this function
    // returns.
    auto failed = [onFailed](const std::string& reason) {
        Engine::Log::Error(std::string(failedTitle) + ": " + reason);
        PopupFactory::Instantiate(PopupContext().SetSimpleNotification(failedTitle, reason, "OK"), false);
        if (onFailed) {
            onFailed();
        }
    };
    BattleStarter::Request request;
    request.context = std::move(context);
    request.withLoadingScreen = true;
    request.onCreated = std::move(onCreated);
    request.onFailed = failed;
    try {
        BattleStarter::Start(request);
    } catch (const std::exception& fault) {
        // No battle factory in this build: the same way back as a failed build.
        failed(fault.what());
    }
}

}  // namespace Project
