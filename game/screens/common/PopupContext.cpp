/*
 * Gathers a popup's description through setters that return the object itself, so calls can be
 * chained; nothing is shown here. Title, close button, tier and toggle hold one value and the last
 * call wins, while texts, buttons, contents and views add up in call order. SetToggle ends a
 * chain, as it returns the observed value instead of the context.
 */
#include "game/screens/common/PopupContext.h"

namespace Project {

TextData& TextData::SetColor(Engine::Color value) {
    color = value;
    // Tells a chosen colour from the default black, so a text without one keeps its template's
    // colour.
    colorIsDefined = true;
    return *this;
}

TextData& TextData::SetAnchor(Engine::TextAnchor value) {
    anchor = value;
    return *this;
}

TextData& TextData::SetSize(int value) {
    size = value;
    return *this;
}

ButtonData& ButtonData::SetTitle(std::string value) {
    title = std::move(value);
    return *this;
}

ButtonData& ButtonData::SetIconKey(std::string value) {
    iconKey = std::move(value);
    return *this;
}

ButtonData& ButtonData::SetAction(std::function<void()> value) {
    action = std::move(value);
    return *this;
}

PopupContext& PopupContext::SetSimpleNotification(std::string titleValue, std::string messageValue,
                                                  std::string buttonTitle) {
    SetTitle(std::move(titleValue));
    SetText(std::move(messageValue));
    // Text and button are appended, so calling this on a context that already has some adds to
    // them; only the title is replaced.
    return SetButton(ButtonData().SetTitle(std::move(buttonTitle)));
}

PopupContext& PopupContext::SetTitle(TextData value) {
    title = std::move(value);
    return *this;
}

PopupContext& PopupContext::SetTitle(std::string value) {
    return SetTitle(TextData(std::move(value)));
}

PopupContext& PopupContext::SetText(TextData value) {
    texts.push_back(std::move(value));
    return *this;
}

PopupContext& PopupContext::SetText(std::string value) {
    return SetText(TextData(std::move(value)));
}

PopupContext& PopupContext::SetButton(ButtonData value) {
    buttons.push_back(std::move(value));
    return *this;
}

PopupContext& PopupContext::SetContent(ContentData value) {
    contents.push_back(std::move(value));
    return *this;
}

PopupContext& PopupContext::SetContents(std::vector<ContentData> value) {
    // Replaces the whole list, including what SetContent added before.
    contents = std::move(value);
    return *this;
}

PopupContext& PopupContext::SetView(Engine::Component& view) {
    // Stored as a plain pointer without ownership: the view must stay alive until the popup has
    // been built.
    views.push_back(&view);
    return *this;
}

PopupContext& PopupContext::SetCloseButton(std::function<void()> action) {
    // The flag is separate from the action, so a close button with an empty action is still shown
    // and just closes.
    hasCloseButton = true;
    closeAction = std::move(action);
    return *this;
}

PopupContext& PopupContext::SetDisposeCallback(std::function<void()> action) {
    disposeCallback = std::move(action);
    return *this;
}

PopupContext& PopupContext::SetTier(int value) {
    tier = value;
    return *this;
}

PopupContext& PopupContext::SetEscapeByOwner() {
    escapeByOwner = true;
    return *this;
}

std::shared_ptr<Engine::ReactiveProperty<bool>> PopupContext::SetToggle(std::string message, bool value) {
    // Shared between the context and the caller, so the caller can still read the last choice
    // after the popup is gone.
    auto observed = std::make_shared<Engine::ReactiveProperty<bool>>(value);
    toggleAction = Toggle{std::move(message), value, observed};
    return observed;
}

}  // namespace Project
