#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

// Loads a screen template into its own canvas at a sort tier: the n-th live screen of tier t draws
// at t * 10 + n, so higher tiers are always on top and the newest screen of a tier tops its tier.
class ScreenLoader {
public:
    template <class T>
    static T* Load(const std::string& path, int sortOrder) {
        return LoadObject(path, sortOrder).template GetComponent<T>();
    }

    // Creates the scene's pointer event system on the first load; set by the interface toolkit.
    static inline std::function<void()> ensureEventSystem;

    struct LiveScreen {
        std::string path;
        int sortingOrder;
    };
    // The screens still alive, bottom to top (by sorting order).
    static std::vector<LiveScreen> LiveScreens();

    static void ResetForTests();

private:
    static Engine::GameObject& LoadObject(const std::string& path, int sortOrder);

    static inline bool eventSystemInited = false;
    struct Loaded {
        Engine::Ref<Engine::GameObject> object;
        std::string path;
    };
    static inline std::map<int, std::vector<Loaded>> orders;
};

}  // namespace Orvane::Core
