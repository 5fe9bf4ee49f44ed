/*
 * Fills a dialog from templates in its prefab and funnels every way of closing through Tap. Awake
 * hides the optional parts, and each setter shows the part it fills, so setters must run after
 * Awake. Tap runs the chosen action and then signals buttonTapped; the view does not close itself
 * but leaves that to whoever subscribed.
 */
#include "game/screens/common/PopupView.h"

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/CommonListElement.h"

namespace Project {

namespace {
void Apply(Engine::Text& text, const TextData& data) {
    text.text = data.text;
    // Colour and size are written only when chosen, otherwise the template's values stay: size -1
    // leaves fontSize alone, 24 sets it.
    if (data.colorIsDefined) {
        text.color = data.color;
    }
    if (data.size != -1) {
        text.fontSize = data.size;
    }
}
}  // namespace

void PopupView::Bind(PopupView& view, Engine::FieldReader& fields) {
    fields.Read("titleText", view.titleText);
    fields.Read("textContainer", view.textContainer);
    fields.Read("contentContainer", view.contentContainer);
    fields.Read("buttonContainer", view.buttonContainer);
    fields.Read("closeButton", view.closeButton);
    fields.Read("toggle", view.toggle);
}

PopupView& PopupView::Create(bool isBig, int sortTier) {
    return *Orvane::Core::ScreenLoader::Load<PopupView>(isBig ? bigPath : path, sortTier);
}

void PopupView::Awake() {
    // These parts are used without a null test here and in the setters, so the prefab must supply
    // all of them.
    titleText->gameObject().SetActive(false);
    textContainer->gameObject().SetActive(false);
    contentContainer->gameObject().SetActive(false);
    closeButton->gameObject().SetActive(false);
    toggle->gameObject().SetActive(false);
}

void PopupView::SetTitle(const TextData& title) {
    // An empty title leaves the title hidden instead of showing a blank line.
    if (title.text.empty()) {
        return;
    }
    titleText->gameObject().SetActive(true);
    Apply(*titleText, title);
}

void PopupView::SetTitle(const std::string& title) {
    SetTitle(TextData(title));
}

void PopupView::SetText(const TextData& text) {
    textContainer->gameObject().SetActive(true);
    // Each call adds a new line from template 0, so texts appear in call order.
    auto& line = *textContainer->InstantiateElement(0).GetComponent<Engine::Text>();
    Apply(line, text);
    line.alignment = text.anchor;
}

void PopupView::SetText(const std::string& text) {
    SetText(TextData(text));
}

void PopupView::SetButton(const ButtonData& data) {
    auto& element = *buttonContainer->InstantiateElement(0).GetComponent<Orvane::Core::CommonListElement>();
    element.text()->text = data.title;
    element.button()->onClick.AddListener([this, action = data.action] { Tap(action); });
}

void PopupView::Tap(const std::function<void()>& action) {
    // The popup is gone once one of its buttons is tapped, even before the end of the frame.
    if (tapped) {
        return;
    }
    // Set before the action runs, so an action that itself calls Close, or a second tap meanwhile,
    // does nothing.
    tapped = true;
    if (action) {
        action();
    }
    // Signalled after the action, so the action runs while the popup still exists.
    buttonTapped.OnNext();
}

void PopupView::SetContent(Engine::Component& content) {
    // Checked before anything changes, so a refused view keeps its parent and the container stays
    // hidden.
    if (!content.GetComponent<Engine::LayoutElement>()) {
        throw Engine::Error("Content needs LayoutElement.");
    }
    contentContainer->gameObject().SetActive(true);
    content.gameObject().SetParent(&contentContainer->gameObject(), false);
}

void PopupView::SetCloseButton(bool hasCloseButton, std::function<void()> closeAction) {
    closeButton->gameObject().SetActive(hasCloseButton);
    // Adds a listener on each call without removing earlier ones, and only the first to run would
    // count, so call this once per popup.
    closeButton->onClick.AddListener([this, closeAction = std::move(closeAction)] { Tap(closeAction); });
}

void PopupView::SetToggle(const PopupContext::Toggle& toggleAction) {
    const auto& [message, initial, observed] = toggleAction;
    toggle->gameObject().SetActive(true);
    if (auto* label = toggle->GetComponentInChildren<Engine::Text>()) {
        label->text = message;
    }
    // Set silently and before the listener is added, as the observed value already starts at this
    // state.
    toggle->SetIsOnWithoutNotify(initial);
    toggle->onValueChanged.AddListener([observed = observed](bool on) { observed->SetValue(on); });
}

}  // namespace Project
