#include "game/framework/ScreenLoader.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"

namespace Orvane::Core {

Engine::GameObject& ScreenLoader::LoadObject(const std::string& path, int sortOrder) {
    if (!eventSystemInited) {
        eventSystemInited = true;
        if (ensureEventSystem) {
            ensureEventSystem();
        }
    }
    auto& tier = orders[sortOrder];
    std::erase_if(tier, [](const Engine::Ref<Engine::GameObject>& screen) {
        return !screen || screen->IsMarkedForDestroy();
    });
    if (!Engine::Templates::Exists(path)) {
        throw Engine::Error(path + " doesn't exist");
    }
    Engine::GameObject& instance = Engine::Templates::Instantiate(path);
    tier.emplace_back(instance);
    auto* canvas = instance.GetComponent<Engine::Canvas>();
    if (!canvas) {
        throw Engine::Error("Canvas component is missing on the screen :" + path);
    }
    canvas->sortingOrder = sortOrder * 10 + static_cast<int>(tier.size());
    return instance;
}

void ScreenLoader::ResetForTests() {
    eventSystemInited = false;
    orders.clear();
}

}  // namespace Orvane::Core
