/*
 * Shows one screen at a time and keeps a history of the factories to return to. Navigation goes
 * through Instantiate, which disposes the current model before asking the chosen factory for the
 * next.
 */
#include "game/framework/ScreenManager.h"

#include "engine/core/Error.h"

namespace Orvane::Core {

ScreenManager& ScreenManager::Instance() {
    static ScreenManager instance;
    return instance;
}

void ScreenManager::Reset(std::shared_ptr<IScreenFactory> factory) {
    factories.clear();
    queue.clear();
    Transit(std::move(factory), false);
}

void ScreenManager::Transit(std::shared_ptr<IScreenFactory> factory, bool replace) {
    if (replace && !factories.empty()) {
        factories.pop_back();
    }
    // A factory without History is shown but not stacked.
    if (factory->History()) {
        factories.push_back(factory);
    }
    Instantiate(std::move(factory));
}

std::shared_ptr<IScreenFactory> ScreenManager::Dequeue() {
    if (!queue.empty()) {
        auto head = queue.front();
        queue.pop_front();
        return head;
    }
    // With nothing queued, this falls back to the top of the history without removing it, or null
    // if that is empty too.
    return factories.empty() ? nullptr : factories.back();
}

void ScreenManager::Back() {
    // With history A, B: Back from B pops it and shows A, while Back from an unstacked screen pops
    // nothing and shows B.
    if (currentFactory && currentFactory->History() && !factories.empty()) {
        factories.pop_back();
    }
    if (!factories.empty()) {
        Instantiate(factories.back());
    }
}

void ScreenManager::Root() {
    if (factories.empty()) {
        throw Engine::Error("ScreenManager.Root needs a screen in the history");
    }
    // Keeps just the oldest entry.
    factories.resize(1);
    Instantiate(factories.back());
}

void ScreenManager::Reload() {
    if (factories.empty()) {
        throw Engine::Error("ScreenManager.Reload needs a screen in the history");
    }
    Instantiate(factories.back());
}

void ScreenManager::Instantiate(std::shared_ptr<IScreenFactory> factory) {
    DeleteOldLayer();
    currentFactory = factory;
    currentModel = factory->Instantiate();
}

void ScreenManager::DeleteOldLayer() {
    if (currentModel) {
        currentModel->Dispose();
        currentModel.reset();
    }
}

}  // namespace Orvane::Core
