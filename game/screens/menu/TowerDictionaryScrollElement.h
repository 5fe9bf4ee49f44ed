#pragma once

#include "game/screens/menu/DictionaryPager.h"

namespace Project {

// The unit dictionary's vertical pager: up and down buttons, a drag of 20 turns the page.
class TowerDictionaryScrollElement : public DictionaryPager {
public:
    TowerDictionaryScrollElement();

    static void Bind(TowerDictionaryScrollElement& self, Engine::FieldReader& fields);
};

}  // namespace Project
