#pragma once

#include <string>
#include <vector>

#include "game/screens/menu/DictionaryPager.h"
#include "game/screens/menu/EnemyDictionaryPageElement.h"

namespace Project {

// The enemy dictionary's horizontal pager: left and right buttons, a drag of a fifth of the
// screen's width turns the page. It builds its pages from the page template.
class EnemyDictionaryPageContainer : public DictionaryPager {
public:
    std::string _pageElement = "Prefabs/Screens/EnemyDictionary/EnemyDictionaryPage";

    EnemyDictionaryPageContainer();

    EnemyDictionaryPageElement& InstantiatePageElement();
    std::vector<EnemyDictionaryPageElement*> CreatePages(int pages, int numberElement);
    EnemyDictionaryPageElement& CreatePage(int numberElement);
    std::vector<EnemyDictionaryElementView*> CreatePageAndGetElements(int numberElement);

    static void Bind(EnemyDictionaryPageContainer& self, Engine::FieldReader& fields);
};

}  // namespace Project
