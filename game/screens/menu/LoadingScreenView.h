#pragma once

#include <string>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/AbstractView.h"

namespace Project {

// A full-screen card with a message, shown while the next screen or battle is being made.
class LoadingScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Screens/Loading/LoadingScreenView";
    static constexpr int tier = 10;

    Engine::Ref<Engine::Text> messageText;

    static LoadingScreenView& Create();
    void SetMessage(const std::string& message);

    static void Bind(LoadingScreenView& view, Engine::FieldReader& fields);
};

}  // namespace Project
