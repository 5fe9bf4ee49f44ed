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

// A yes-or-no question; either answer closes it, and only the first answer counts.
class ConfirmDialogView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/ConfirmDialogView";
    static constexpr int tier = 11;

    static ConfirmDialogView& Create();

    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::Button> yesButton, noButton;

    void SetContext(const std::string& message, std::function<void()> yes, std::function<void()> no);
    // What Esc does: "No".
    void Close();

    static void Bind(ConfirmDialogView& self, Engine::FieldReader& fields);

private:
    std::function<void()> noAction;
    ActOnce once;
};

}  // namespace Project
