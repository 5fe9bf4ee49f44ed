/*
 * Opens the unit dictionary, fills it, and then adds a history entry that opens a fresh one and
 * wraps it in a handle.
 */
#include "game/screens/menu/TowerDictionaryScreenFactory.h"

#include "game/framework/Transitioner.h"
#include "game/screens/menu/DictionaryPorts.h"

namespace Project {

TowerDictionaryScreenView* TowerDictionaryScreenFactory::Instantiate() {
    TowerDictionaryScreenView* view = TowerDictionaryScreenView::Create();
    view->SetContext();
    Orvane::Core::Transitioner::AddToHistory([] { return DictionaryPorts::Handle(Instantiate()); }, 1);
    return view;
}

}  // namespace Project
