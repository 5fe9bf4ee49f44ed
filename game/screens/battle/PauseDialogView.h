#pragma once

#include <functional>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/AbstractView.h"
#include "game/screens/battle/ActOnce.h"

namespace Project {

// "Game Paused": close (resume), "Back to world" and "Restart game". Each button acts once and the
// dialog closes; what follows is the coordinator's.
class PauseDialogView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/PauseDialogView";
    // Over every other battle screen, the supply screen included.
    static constexpr int tier = 11;

    static PauseDialogView& Create();

    Engine::Ref<Engine::Button> closeButton, backButton, restartButton;

    void SetActions(std::function<void()> close, std::function<void()> back, std::function<void()> restart);
    // What Esc does: the close button.
    void Close();

    static void Bind(PauseDialogView& self, Engine::FieldReader& fields);

private:
    std::function<void()> closeAction;
    ActOnce once;
};

}  // namespace Project
