/*
 * Provides one review manager and runs the store's review flow through a replaceable client.
 * Instance reuses, finds or creates the component; RequestReview picks a client, asks it for
 * review information and launches the prompt from the callback if that arrives.
 */
#include "game/services/StoreReviewManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/services/DesktopReviewClient.h"

namespace Project {
namespace {

StoreReviewManager::ClientFactory& Factory() {
    static StoreReviewManager::ClientFactory factory;
    return factory;
}

StoreReviewManager* FindInScene() {
    for (const auto& root : Engine::Scene::Current().roots()) {
        if (auto* found = root->GetComponentInChildren<StoreReviewManager>(true)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

StoreReviewManager* StoreReviewManager::Instance() {
    // During quitting nothing is searched for or created: a remembered instance is still returned,
    // but a missing one ends in the error below.
    if (!instance && !Engine::Application::isQuitting()) {
        instance = FindInScene();
        if (!instance) {
            auto& object = Engine::GameObject::Create("StoreReviewManager");
            instance = &object.AddComponent<StoreReviewManager>();
            Engine::GameObject::DontDestroyOnLoad(&object);
        }
    }
    if (!instance) {
        Engine::Log::Error("Not Found StoreReviewManager.");
    }
    return instance.Get();
}

void StoreReviewManager::SetClientFactory(ClientFactory factory) {
    Factory() = std::move(factory);
}

void StoreReviewManager::RequestReview() {
    client = Factory() ? Factory()() : std::make_shared<DesktopReviewClient>();
    // A strong capture could make a client that stores the callback keep itself alive. If the
    // client is gone when the answer comes, the lock yields null and no prompt is launched.
    std::weak_ptr<IReviewClient> running = client;
    client->RequestReviewFlow([running](std::optional<IReviewClient::ReviewInfo> info, const std::string&) {
        auto current = running.lock();
        if (!info || !current) {
            return;
        }
        current->LaunchReviewFlow(*info, [] {});
    });
}

}  // namespace Project
