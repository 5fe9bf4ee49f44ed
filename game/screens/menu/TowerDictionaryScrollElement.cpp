/*
 * Sets up the unit dictionary's pager on top of DictionaryPager, giving it a drag threshold and
 * the field names of its two buttons.
 */
#include "game/screens/menu/TowerDictionaryScrollElement.h"

namespace Project {

TowerDictionaryScrollElement::TowerDictionaryScrollElement() : DictionaryPager(true) {
    _dragThreshold = 20.0f;
}

void TowerDictionaryScrollElement::Bind(TowerDictionaryScrollElement& self, Engine::FieldReader& fields) {
    BindPager(self, fields, "_upButton", "_downButton");
}

}  // namespace Project
