/*
 * Shows a title bar attached to a parent screen. The title container stays hidden from Awake until
 * SetTitle supplies a text, so a bar without a title shows no empty box.
 */
#include "game/screens/menu/NavigatorView.h"

#include "engine/scene/GameObject.h"
#include "game/framework/ScreenLoader.h"
#include "game/screens/menu/ChildScreen.h"

namespace Project {

void NavigatorView::Bind(NavigatorView& view, Engine::FieldReader& fields) {
    fields.Read("titleContainer", view.titleContainer);
    fields.Read("titleText", view.titleText);
    fields.Read("button", view.button);
    fields.Read("buttonText", view.buttonText);
}

NavigatorView& NavigatorView::Create() {
    return *Orvane::Core::ScreenLoader::Load<NavigatorView>(path, tier);
}

void NavigatorView::Awake() {
    titleContainer->SetActive(false);
}

void NavigatorView::SetParentView(Orvane::Core::AbstractView& parent) {
    ChildScreen::AttachTo(*this, parent);
    parentView = Engine::Ref<Orvane::Core::AbstractView>(parent);
}

void NavigatorView::SetTitle(const std::string& title, Engine::TextAnchor alignment) {
    // Awake has to run before this, or it would hide the container again.
    titleContainer->SetActive(true);
    titleText->text = title;
    titleText->alignment = alignment;
}

}  // namespace Project
