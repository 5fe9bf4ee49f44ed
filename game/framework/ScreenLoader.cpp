/*
 * Instantiates screen templates and gives each canvas a sorting order from its tier and the number
 * of screens recorded there. LoadObject drops a tier's dead entries before adding to it, while
 * LiveScreens skips them and leaves the shared table unchanged.
 */
#include "game/framework/ScreenLoader.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"

namespace Orvane::Core {

Engine::GameObject& ScreenLoader::LoadObject(const std::string& path, int sortOrder) {
    if (!eventSystemInited) {
        // The flag goes up even when no hook is set, so the hook has to be assigned before the
        // first load.
        eventSystemInited = true;
        if (ensureEventSystem) {
            ensureEventSystem();
        }
    }
    auto& tier = orders[sortOrder];
    std::erase_if(tier,
                  [](const Loaded& screen) { return !screen.object || screen.object->IsMarkedForDestroy(); });
    if (!Engine::Templates::Exists(path)) {
        throw Engine::Error(path + " doesn't exist");
    }
    Engine::GameObject& instance = Engine::Templates::Instantiate(path);
    tier.push_back({Engine::Ref<Engine::GameObject>(instance), path});
    auto* canvas = instance.GetComponent<Engine::Canvas>();
    if (!canvas) {
        throw Engine::Error("Canvas component is missing on the screen :" + path);
    }
    // The new entry is already counted: the first screen in an empty tier 2 gets 2 * 10 + 1 = 21.
    canvas->sortingOrder = sortOrder * 10 + static_cast<int>(tier.size());
    return instance;
}

std::vector<ScreenLoader::LiveScreen> ScreenLoader::LiveScreens() {
    std::vector<LiveScreen> screens;
    for (const auto& [order, tier] : orders) {
        for (const Loaded& screen : tier) {
            if (!screen.object || screen.object->IsMarkedForDestroy()) {
                continue;
            }
            const auto* canvas = screen.object->GetComponent<Engine::Canvas>();
            screens.push_back({screen.path, canvas ? canvas->sortingOrder : order * 10});
        }
    }
    // Stable, so screens with equal orders keep their tier and load order.
    std::stable_sort(screens.begin(), screens.end(), [](const LiveScreen& a, const LiveScreen& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    return screens;
}

void ScreenLoader::ResetForTests() {
    eventSystemInited = false;
    orders.clear();
}

}  // namespace Orvane::Core
