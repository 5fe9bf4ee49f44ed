#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/services/IReviewClient.h"

namespace Project {

// Asks the store for its review prompt. Lives on its own object, kept across scene loads.
class StoreReviewManager : public Engine::Component {
public:
    using ClientFactory = std::function<std::shared_ptr<IReviewClient>()>;

    // The remembered instance, else one found in the scene, else a new one; null (with the error
    // "Not Found StoreReviewManager.") when none can be had.
    static StoreReviewManager* Instance();

    // Requests a review flow and, when the store offers one, launches it. A failed request ends
    // quietly without a prompt.
    void RequestReview();

    // The desktop client unless the platform sets another.
    static void SetClientFactory(ClientFactory factory);

private:
    static inline Engine::Ref<StoreReviewManager> instance;
    // Kept while a flow runs; the callbacks hold only a weak reference so nothing outlives it.
    std::shared_ptr<IReviewClient> client;
};

}  // namespace Project
