/*
 * Loads the hero screen and fills it before returning, so callers get it ready to use.
 */
#include "game/screens/menu/HeroDictionaryScreenFactory.h"

namespace Project {

HeroDictionaryScreenView* HeroDictionaryScreenFactory::Instantiate() {
    HeroDictionaryScreenView* view = HeroDictionaryScreenView::Create();
    view->SetContext();
    return view;
}

}  // namespace Project
