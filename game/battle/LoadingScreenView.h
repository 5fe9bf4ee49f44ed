#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/framework/AbstractView.h"

namespace Engine {
class FieldReader;
class Text;
}  // namespace Engine

namespace Project {

// The plain screen shown while a battle is being built, with the stage's name.
class LoadingScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* prefabPath = "Prefabs/Screens/Loading/LoadingScreenView";
    static constexpr int tier = 10;

    static void Register();
    static void Bind(LoadingScreenView& view, Engine::FieldReader& fields);

    Engine::Ref<Engine::Text> messageText;
    void SetMessage(const std::string& message);
};

}  // namespace Project
