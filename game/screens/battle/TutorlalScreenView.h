#pragma once

#include <functional>
#include <string>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/AbstractView.h"
#include "game/screens/battle/ActOnce.h"

namespace Project {

// The tutorial's message panel: a text and, for steps the player reads through, a next button.
class TutorlalScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/TutorlalScreenView";
    static constexpr int tier = 7;

    static TutorlalScreenView& Create();

    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::Button> nextButton;

    void SetMessage(const std::string& text);
    // Shows the next button; its first tap runs the action and closes the panel.
    void SetButtonAction(std::function<void()> action);

    void Awake() override;

    static void Bind(TutorlalScreenView& self, Engine::FieldReader& fields);

private:
    ActOnce once;
};

}  // namespace Project
