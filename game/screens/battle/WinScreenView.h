#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/framework/AbstractView.h"
#include "game/screens/battle/ActOnce.h"

namespace Project {

// The win screen: the background darkens, ribbon, title, stars and result panel pop in one after
// another, then the buttons appear (1.65 game seconds after the win). Exit and next act once between
// them: the first tap decides.
class WinScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/WinScreenView";
    static constexpr int tier = 5;

    static WinScreenView& Create();

    Engine::Ref<Engine::UIImage> background;
    Engine::Ref<Engine::GameObject> ribbon, title, starContainer, buttonContainer, resultPanel;
    Engine::Ref<Engine::Button> exitButton, nextButton;

    void SetExitAction(std::function<void()> action);
    void SetNextAction(std::function<void()> action);
    bool ButtonsShown() const;

    void Awake() override;

    static void Bind(WinScreenView& self, Engine::FieldReader& fields);

private:
    void Reveal();

    ActOnce once;
    Engine::Color backgroundColor;
};

}  // namespace Project
