/*
 * Opens the enemy dictionary and records how to reopen it in the back history.
 */
#include "game/screens/menu/EnemyDictionaryScreenFactory.h"

#include "game/framework/Transitioner.h"
#include "game/screens/menu/DictionaryPorts.h"

namespace Project {

EnemyDictionaryScreenView* EnemyDictionaryScreenFactory::Instantiate() {
    EnemyDictionaryScreenView* view = EnemyDictionaryScreenView::Create();
    view->SetContext();
    // The history holds a function, not this view; running it builds a new screen and registers it
    // again.
    Orvane::Core::Transitioner::AddToHistory([] { return DictionaryPorts::Handle(Instantiate()); }, 1);
    return view;
}

}  // namespace Project
