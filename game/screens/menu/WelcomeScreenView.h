#pragma once

#include <functional>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/AbstractView.h"

namespace Project {

class FooterView;

// The one-time guide inside the footer: three messages pointing at the footer's first two buttons.
class WelcomeScreenView : public Orvane::Core::AbstractView {
public:
    Engine::Ref<Engine::Text> messateText;
    Engine::Ref<Engine::Button> nextButton;
    std::vector<Engine::Ref<Engine::GameObject>> fingers;
    Engine::Ref<FooterView> footer;

    void Message1();
    void Message2();
    void Message3();
    void Close();

    void OnEnable() override;

    static void Bind(WelcomeScreenView& view, Engine::FieldReader& fields);

private:
    void Next(std::function<void()> step);
    void ShowFinger(int index, bool shown);
};

}  // namespace Project
