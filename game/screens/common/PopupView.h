#pragma once

#include <functional>
#include <memory>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/AbstractView.h"
#include "game/framework/SimpleSubject.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/screens/common/PopupContext.h"

namespace Project {

// A modal dialog; its parts start hidden and are shown as the context fills them.
class PopupView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Screens/Popup/PopupView";
    static constexpr const char* bigPath = "Prefabs/Screens/Popup/PopupViewBig";
    static constexpr int tier = PopupContext::defaultTier;

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Orvane::Core::CommonContainer> textContainer;
    Engine::Ref<Orvane::Core::CommonContainer> contentContainer;
    Engine::Ref<Orvane::Core::CommonContainer> buttonContainer;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Toggle> toggle;

    static PopupView& Create(bool isBig, int sortTier = tier);

    Orvane::Core::SimpleSubject& ButtonTapped() { return buttonTapped; }
    void SetTitle(const TextData& title);
    void SetTitle(const std::string& title);
    void SetText(const TextData& text);
    void SetText(const std::string& text);
    void SetButton(const ButtonData& button);
    // Throws Engine::Error "Content needs LayoutElement." for a view the layout cannot size.
    void SetContent(Engine::Component& content);
    void SetCloseButton(bool hasCloseButton, std::function<void()> closeAction);
    void SetToggle(const PopupContext::Toggle& toggleAction);
    // The popup's model lives as long as the popup.
    void Keep(std::shared_ptr<Orvane::Core::IModel> owner) { model = std::move(owner); }
    // Closes the popup as a tap would, running `action` in place of a button's (Esc); nothing
    // runs when a button was already tapped.
    void Close(const std::function<void()>& action = nullptr) { Tap(action); }

    void Awake() override;
    // A popup destroyed with its scene still tells its model, so the model and presenter end too.
    void OnDestroy() override { Dispose(); }

    static void Bind(PopupView& view, Engine::FieldReader& fields);

private:
    void Tap(const std::function<void()>& action);

    Orvane::Core::SimpleSubject buttonTapped;
    bool tapped = false;
    std::shared_ptr<Orvane::Core::IModel> model;
    Engine::CompositeDisposable subscriptions;
};

}  // namespace Project
