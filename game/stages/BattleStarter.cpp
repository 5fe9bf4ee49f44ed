#include "game/stages/BattleStarter.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Project {

BattleStarter::Factory& BattleStarter::CurrentFactory() {
    static Factory factory;
    return factory;
}

std::function<void()>& BattleStarter::CurrentBack() {
    static std::function<void()> back;
    return back;
}

void BattleStarter::SetFactory(Factory factory) {
    CurrentFactory() = std::move(factory);
}

std::shared_ptr<IBattle> BattleStarter::Start(const Request& request) {
    if (!CurrentFactory()) {
        throw Engine::Error("No battle factory installed");
    }
    return CurrentFactory()(request);
}

void BattleStarter::SetBack(std::function<void()> back) {
    CurrentBack() = std::move(back);
}

void BattleStarter::Back() {
    if (!CurrentBack()) {
        Engine::Log::Error("No screen history to go back to");
        return;
    }
    CurrentBack()();
}

}  // namespace Project
