/*
 * Joins a loadable view with the INavigator interface, so the factory can place it under a parent
 * while screens see just the title bar calls. The order is Create, then SetParentView, then
 * SetTitle.
 */
#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/AbstractView.h"
#include "game/screens/menu/INavigator.h"

namespace Project {

class NavigatorView : public Orvane::Core::AbstractView, public INavigator {
public:
    static constexpr const char* path = "Prefabs/Screens/Navigator/NavigatorView";
    static constexpr int tier = 7;

    Engine::Ref<Engine::GameObject> titleContainer;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> buttonText;
    // Set by SetParentView and empty until then.
    Engine::Ref<Orvane::Core::AbstractView> parentView;

    static NavigatorView& Create();
    void SetParentView(Orvane::Core::AbstractView& parent);
    void SetTitle(const std::string& title, Engine::TextAnchor alignment) override;
    // The bar has no button of its own yet; these keep the interface whole.
    void SetButtonAction(std::function<void()>) override {}
    void ShowBackButton() override {}
    void SetButtonText(const std::string&) {}
    // Dispose is reachable through the view and through INavigator's IDisposable base; this
    // override sends both to the view's own teardown.
    void Dispose() override { AbstractView::Dispose(); }

    void Awake() override;

    static void Bind(NavigatorView& view, Engine::FieldReader& fields);
};

}  // namespace Project
