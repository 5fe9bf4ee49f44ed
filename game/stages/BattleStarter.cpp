#include "game/stages/BattleStarter.h"

#include "engine/core/Error.h"
#include "game/framework/Transitioner.h"

namespace Project {

BattleStarter::Factory& BattleStarter::CurrentFactory() {
    static Factory factory;
    return factory;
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

void BattleStarter::Back() {
    Orvane::Core::Transitioner::Back();
}

}  // namespace Project
