/*
 * Keeps one replaceable factory for the whole program and routes battle starts through it.
 * SetFactory has to run before the first Start.
 */
#include "game/stages/BattleStarter.h"

#include <exception>

#include "engine/core/Error.h"
#include "game/framework/Transitioner.h"

namespace Project {

BattleStarter::Factory& BattleStarter::CurrentFactory() {
    // Created on first use, so a factory can be installed even during static initialization.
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
    try {
        return CurrentFactory()(request);
    } catch (const std::exception& fault) {
        // Rethrows the original exception, type included.
        if (!request.onFailed) {
            throw;
        }
        request.onFailed(fault.what());
        return nullptr;
    }
}

void BattleStarter::Back() {
    Orvane::Core::Transitioner::Back();
}

}  // namespace Project
