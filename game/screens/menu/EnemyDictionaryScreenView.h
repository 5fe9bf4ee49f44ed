#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/AbstractView.h"
#include "game/screens/menu/EnemyDictionaryPageContainer.h"

namespace Project {

// Every enemy kind by rank in pages; enemies not yet met are silhouettes named "?".
class EnemyDictionaryScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* kPath = "Prefabs/Screens/EnemyDictionary/EnemyDictionaryScreenView";
    static constexpr int kTier = 3;

    Engine::Ref<EnemyDictionaryPageContainer> enemyContainer;
    Engine::Ref<Engine::Text> title;
    int enemyPerPage = 10;

    static EnemyDictionaryScreenView* Create();
    void SetContext();

    static void Bind(EnemyDictionaryScreenView& self, Engine::FieldReader& fields);
};

}  // namespace Project
