#pragma once

#include <functional>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/AbstractView.h"
#include "game/screens/battle/ActOnce.h"

namespace Project {

// The lose screen: restart always, exit when the battle can be left, continue when someone offers it.
// The first tap on any of them decides.
class LoseScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/LoseScreenView";
    static constexpr int tier = 5;

    static LoseScreenView& Create();

    Engine::Ref<Engine::Button> exitButton, restartButton, continueButton;

    void SetExitAction(std::function<void()> action);
    void SetRestartAction(std::function<void()> action);
    void SetContinueAction(std::function<void()> action);

    void Awake() override;

    static void Bind(LoseScreenView& self, Engine::FieldReader& fields);

private:
    void Offer(Engine::Button* button, std::function<void()> action);

    ActOnce once;
};

}  // namespace Project
