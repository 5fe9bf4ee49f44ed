#pragma once

#include <string>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "game/screens/menu/EnemyDictionaryElementView.h"

namespace Project {

// One page of the enemy dictionary; its elements are built from the element template.
class EnemyDictionaryPageElement : public Engine::Component {
public:
    std::string _elementView = "Prefabs/Screens/EnemyDictionary/EnemyDictionaryElementView";

    EnemyDictionaryElementView& InstantiateElement();
    std::vector<EnemyDictionaryElementView*> CreateElements(int numberElement);

    static void Bind(EnemyDictionaryPageElement& self, Engine::FieldReader& fields);
};

}  // namespace Project
