/*
 * Forwards calls from these screens to callbacks that the surrounding menus fill in. Each method
 * checks its port first, because calling an empty std::function throws.
 */
#include "game/screens/menu/DictionaryPorts.h"

namespace Project {

void DictionaryPorts::Popup(const std::string& text, const std::vector<PopupButton>& buttons, bool big) {
    if (showPopup) {
        showPopup(text, buttons, big);
    }
}

void DictionaryPorts::Notice(const std::string& text) {
    // The empty action leaves the button with nothing to run beyond closing.
    Popup(text, {{"Close", {}}});
}

// An empty port gives false, the same answer as a navigator that didn't take the title, so the
// screen keeps its own.
bool DictionaryPorts::Navigator(Orvane::Core::AbstractView& parent, const std::string& title,
                                bool showBackButton) {
    return attachNavigator && attachNavigator(parent, title, showBackButton);
}

void DictionaryPorts::Footer(Orvane::Core::AbstractView& parent, ScreenCategory category) {
    if (attachFooter) {
        attachFooter(parent, category);
    }
}

void DictionaryPorts::WorldMap() {
    if (openWorldMap) {
        openWorldMap();
    }
}

void DictionaryPorts::StartBattle(const std::shared_ptr<GameContext>& context) {
    if (startBattle) {
        startBattle(context);
    }
}

}  // namespace Project
