/*
 * Declares static access to one shared stage object, with loading by component type or as a plain
 * object.
 */
#pragma once

#include <string>

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

// One container for non-interface scene objects that are paused together and cleared at once.
class _Theater {
public:
    template <class T>
    static T* Load(const std::string& path) {
        // The path doubles as the error message for a missing template.
        Engine::GameObject& instance = Instantiate(path, path);
        T* found = instance.GetComponent<T>();
        // Throws instead of returning null, so callers needn't check the result.
        if (!found) {
            throw Engine::Error("Not found");
        }
        return found;
    }
    static Engine::GameObject& LoadObject(const std::string& path);
    static void AddToTheater(Engine::GameObject& object);
    static void SetUpTheather();
    static void ClearAll();
    static void Pause(bool pausing);
    static void ClearCache();
    // Null before the first use and after ClearAll.
    static Engine::GameObject* theater() { return stage.Get(); }

private:
    static Engine::GameObject& Instantiate(const std::string& path, const std::string& missingMessage);

    static inline Engine::Ref<Engine::GameObject> stage;
};

}  // namespace Orvane::Core
