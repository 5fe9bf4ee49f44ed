#include "game/screens/menu/EnemyDictionaryElementView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"

namespace Project {

void EnemyDictionaryElementView::FillStars(Orvane::Core::CommonContainer& container, int count,
                                           Engine::Color color) {
    container.Clear();
    for (int i = 0; i < count; ++i) {
        if (auto* star = container.InstantiateElement(0).GetComponent<Engine::UIImage>()) {
            star->color = color;
        }
    }
}

void EnemyDictionaryElementView::Bind(EnemyDictionaryElementView& self, Engine::FieldReader& fields) {
    fields.Read("Thumbnail", self.Thumbnail);
    fields.Read("nameText", self.nameText);
    fields.Read("starContainer", self.starContainer);
    fields.Read("Button", self.Button);
}

}  // namespace Project
