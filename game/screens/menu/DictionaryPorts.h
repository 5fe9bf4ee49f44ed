#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/ScreenCategory.h"
#include "game/framework/AbstractView.h"
#include "game/stages/GameContext.h"

namespace Project {

// What the dictionaries, the upgrade path, settings and the debug menu need from the menus around
// them (popups, navigator, footer, world map) and from the battle start-up. The menus and the
// start-up fill these in; a port left empty does nothing, so each screen also works on its own.
class DictionaryPorts {
public:
    struct PopupButton {
        std::string label;
        std::function<void()> action;  // may be empty: the button only closes the popup
    };
    using ShowPopup =
        std::function<void(const std::string& text, const std::vector<PopupButton>& buttons, bool big)>;
    // True when a navigator took the title; the screen then hides its own.
    using AttachNavigator = std::function<bool(Orvane::Core::AbstractView& parent, const std::string& title,
                                               bool showBackButton)>;
    using AttachFooter = std::function<void(Orvane::Core::AbstractView& parent, ScreenCategory category)>;

    static inline ShowPopup showPopup;
    static inline AttachNavigator attachNavigator;
    static inline AttachFooter attachFooter;
    static inline std::function<void()> openWorldMap;
    // Shows the loading screen and starts the battle of the context.
    static inline std::function<void(const std::shared_ptr<GameContext>&)> startBattle;

    static void Popup(const std::string& text, const std::vector<PopupButton>& buttons, bool big = false);
    // A popup with one "Close" button.
    static void Notice(const std::string& text);
    static bool Navigator(Orvane::Core::AbstractView& parent, const std::string& title, bool showBackButton);
    static void Footer(Orvane::Core::AbstractView& parent, ScreenCategory category);
    static void WorldMap();
    static void StartBattle(const std::shared_ptr<GameContext>& context);

    // A handle the history can hold; the scene owns the view, so the handle owns nothing.
    static std::shared_ptr<Orvane::Core::IModel> Handle(Orvane::Core::IModel* view) {
        return std::shared_ptr<Orvane::Core::IModel>(std::shared_ptr<void>(), view);
    }
};

}  // namespace Project
