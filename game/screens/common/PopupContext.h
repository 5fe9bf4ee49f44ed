#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace Project {

// One text line of a popup.
struct TextData {
    explicit TextData(std::string value) : text(std::move(value)) {}
    std::string text;
    bool colorIsDefined = false;
    Engine::Color color{0, 0, 0, 1};
    Engine::TextAnchor anchor = Engine::TextAnchor::MiddleLeft;
    int size = -1;  // -1 keeps the template's size

    TextData& SetColor(Engine::Color value);
    TextData& SetAnchor(Engine::TextAnchor value);
    TextData& SetSize(int value);
};

struct ButtonData {
    explicit ButtonData(std::function<void()> onTap = nullptr) : action(std::move(onTap)) {}
    std::function<void()> action;
    std::string title;
    std::string iconKey;

    ButtonData& SetTitle(std::string value);
    ButtonData& SetIconKey(std::string value);
    ButtonData& SetAction(std::function<void()> value);
};

// Carried along with a popup, not shown by it.
struct ContentData {
    std::string title;
    std::array<std::string, 5> texts;
    std::array<std::string, 5> paths;
    std::array<bool, 5> states{};
    std::function<void()> Action;
};

// What a popup shows: built with the chaining setters, then handed to PopupFactory.
class PopupContext {
public:
    using Toggle = std::tuple<std::string, bool, std::shared_ptr<Engine::ReactiveProperty<bool>>>;

    std::optional<TextData> title;
    std::vector<TextData> texts;
    std::vector<ButtonData> buttons;
    std::vector<ContentData> contents;
    std::vector<Engine::Component*> views;
    bool hasCloseButton = false;
    std::function<void()> closeAction;
    std::function<void()> disposeCallback;
    std::optional<Toggle> toggleAction;
    static constexpr int defaultTier = 9;

    // The popup's sort tier; a battle's dialogs stand over its supply screen.
    int tier = defaultTier;
    // Esc is its owner's to handle (a battle's keys), so the popup makes no offer to the back key.
    bool escapeByOwner = false;

    PopupContext& SetSimpleNotification(std::string titleValue, std::string messageValue,
                                        std::string buttonTitle);
    PopupContext& SetTitle(TextData value);
    PopupContext& SetTitle(std::string value);
    PopupContext& SetText(TextData value);
    PopupContext& SetText(std::string value);
    PopupContext& SetButton(ButtonData value);
    PopupContext& SetContent(ContentData value);
    PopupContext& SetContents(std::vector<ContentData> value);
    PopupContext& SetView(Engine::Component& view);
    PopupContext& SetCloseButton(std::function<void()> action);
    PopupContext& SetDisposeCallback(std::function<void()> action);
    PopupContext& SetTier(int value);
    PopupContext& SetEscapeByOwner();
    // The returned value follows the check box.
    std::shared_ptr<Engine::ReactiveProperty<bool>> SetToggle(std::string message, bool value);
};

}  // namespace Project
