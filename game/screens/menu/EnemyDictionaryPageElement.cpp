/*
 * Fills one dictionary page with enemy cards made from the element template. CreateElements
 * returns them in creation order, so a caller can match them to its data by position.
 */
#include "game/screens/menu/EnemyDictionaryPageElement.h"

#include "engine/core/Error.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"

namespace Project {

EnemyDictionaryElementView& EnemyDictionaryPageElement::InstantiateElement() {
    Engine::GameObject& object = Engine::Templates::Instantiate(_elementView, &gameObject());
    object.SetActive(true);
    auto* element = object.GetComponent<EnemyDictionaryElementView>();
    // A template lacking the view throws, because the returned reference cannot express a missing
    // element.
    if (!element) {
        throw Engine::Error(_elementView + " has no EnemyDictionaryElementView");
    }
    return *element;
}

std::vector<EnemyDictionaryElementView*> EnemyDictionaryPageElement::CreateElements(int numberElement) {
    std::vector<EnemyDictionaryElementView*> elements;
    // Zero or a negative number gives an empty list.
    for (int i = 0; i < numberElement; ++i) {
        elements.push_back(&InstantiateElement());
    }
    return elements;
}

void EnemyDictionaryPageElement::Bind(EnemyDictionaryPageElement& self, Engine::FieldReader& fields) {
    fields.Read("_elementView", self._elementView);
}

}  // namespace Project
