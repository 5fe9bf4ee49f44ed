/*
 * Builds the pages of the enemy dictionary from a page template and leaves the paging itself to
 * DictionaryPager. Each creation method goes through InstantiatePageElement, then has the new page
 * make its own elements.
 */
#include "game/screens/menu/EnemyDictionaryPageContainer.h"

#include "engine/core/Error.h"
#include "engine/input/Screen.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"

namespace Project {

EnemyDictionaryPageContainer::EnemyDictionaryPageContainer() : DictionaryPager(false) {
    // Taken from the width at construction: 1000 gives a threshold of 200.
    _dragThreshold = static_cast<float>(Engine::Screen::width) / 5.0f;
}

EnemyDictionaryPageElement& EnemyDictionaryPageContainer::InstantiatePageElement() {
    // Pages go under _levelPagesRect when it is set, otherwise directly under this object.
    Engine::GameObject* parent = _levelPagesRect ? &_levelPagesRect->gameObject() : &gameObject();
    Engine::GameObject& object = Engine::Templates::Instantiate(_pageElement, parent);
    object.SetActive(true);
    auto* page = object.GetComponent<EnemyDictionaryPageElement>();
    if (!page) {
        // The method returns a reference, so a template without the component has to fail here.
        throw Engine::Error(_pageElement + " has no EnemyDictionaryPageElement");
    }
    return *page;
}

std::vector<EnemyDictionaryPageElement*> EnemyDictionaryPageContainer::CreatePages(int pages,
                                                                                   int numberElement) {
    // Only this method sets the page count; callers of CreatePage or CreatePageAndGetElements must
    // set it themselves.
    _maxPage = pages;
    std::vector<EnemyDictionaryPageElement*> created;
    for (int i = 0; i < pages; ++i) {
        created.push_back(&CreatePage(numberElement));
    }
    return created;
}

EnemyDictionaryPageElement& EnemyDictionaryPageContainer::CreatePage(int numberElement) {
    EnemyDictionaryPageElement& page = InstantiatePageElement();
    page.CreateElements(numberElement);
    return page;
}

std::vector<EnemyDictionaryElementView*> EnemyDictionaryPageContainer::CreatePageAndGetElements(
    int numberElement) {
    return InstantiatePageElement().CreateElements(numberElement);
}

void EnemyDictionaryPageContainer::Bind(EnemyDictionaryPageContainer& self, Engine::FieldReader& fields) {
    BindPager(self, fields, "_leftButton", "_rightButton");
    fields.Read("_pageElement", self._pageElement);
}

}  // namespace Project
