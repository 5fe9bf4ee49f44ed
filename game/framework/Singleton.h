/*
 * Gives each type T one component, found in the scene or created on demand, and cached in a static
 * reference. Instance tests for shutdown first, then finds or builds the component under a lock.
 * OnDestroy raises the shutdown flag, which stays up until ResetForTests, so a subclass that
 * overrides OnDestroy has to call this one to keep that rule.
 */
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace Orvane::Core {

// A per-type unique component, created on first use and kept across scene loads. Once the
// application quits or the instance is destroyed, Instance returns null with a warning.
template <class T>
class Singleton : public Engine::Component {
public:
    static T* Instance() {
        if (m_ShuttingDown || Engine::Application::isQuitting()) {
            Engine::Log::Warning("[Singleton] Instance '" + TypeName() +
                                 "' already destroyed. Returning null.");
            return nullptr;
        }
        // Held while the component is created, so code that runs inside AddComponent must not call
        // Instance for the same T: std::mutex isn't recursive.
        std::lock_guard<std::mutex> guard(m_Lock);
        if (!m_Instance) {
            // A component already in the scene is adopted, which avoids making a second one.
            m_Instance = FindExisting();
            if (!m_Instance) {
                auto& object = Engine::GameObject::Create(TypeName() + " (Singleton)");
                m_Instance = &object.AddComponent<T>();
                Engine::GameObject::DontDestroyOnLoad(&object);
            }
        }
        return m_Instance.Get();
    }

    void OnDestroy() override { m_ShuttingDown = true; }

    // Lets a test start again from a fresh process-like state.
    static void ResetForTests() {
        m_ShuttingDown = false;
        m_Instance = nullptr;
    }

private:
    static T* FindExisting() {
        for (const auto& root : Engine::Scene::Current().roots()) {
            if (T* found = root->template GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    static std::string TypeName() {
        int status = 0;
        // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter.
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        // Keeps what follows the last "::", so "Orvane::Core::Foo" becomes "Foo".
        size_t colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    static inline bool m_ShuttingDown = false;
    static inline std::mutex m_Lock;
    static inline Engine::Ref<T> m_Instance;
};

}  // namespace Orvane::Core
