/*
 * Opens the settings screen, fills it and adds it to the screen history.
 */
#include "game/screens/menu/SettingsScreenFactory.h"

#include "game/framework/Transitioner.h"
#include "game/screens/menu/DictionaryPorts.h"

namespace Project {

SettingsScreenView* SettingsScreenFactory::Instantiate(bool debugMode) {
    SettingsScreenView* view = SettingsScreenView::Create();
    view->SetContext(debugMode);
    // The history keeps a function that builds the screen anew in the same mode, not the view,
    // which may be disposed by then.
    Orvane::Core::Transitioner::AddToHistory(
        [debugMode] { return DictionaryPorts::Handle(Instantiate(debugMode)); }, -1);
    return view;
}

}  // namespace Project
