/*
 * Draws one enemy's card. SetEnemy writes the name, chooses between the real picture and a tinted
 * placeholder, and passes a star count and colour to SetStar. Both SetStar overloads create their
 * stars through InstantiateStar and add to whatever the container already holds.
 */
#include "game/screens/menu/EnemyDictionaryElementView.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/data/EnumText.h"

namespace Project {

void EnemyDictionaryElementView::Bind(EnemyDictionaryElementView& view, Engine::FieldReader& fields) {
    fields.Read("_nameText", view._nameText);
    fields.Read("_thumbnail", view._thumbnail);
    fields.Read("_button", view._button);
    fields.Read("_rankStarContainer", view._rankStarContainer);
}

void EnemyDictionaryElementView::SetEnemy(const EnemyMaster& master) {
    _nameText->text = master.name;
    const std::string picture = thumbnailFolder + EnumToString(master.kind);
    if (Engine::Resources::Exists(picture, ".png")) {
        _thumbnail->sprite = Engine::Sprite::Load(picture);
        _thumbnail->color = Engine::Color(1, 1, 1, 1);
        // The drawn face stands in only until the picture exists.
        for (const auto& part : _thumbnail->gameObject().children()) {
            part->SetActive(false);
        }
    } else {
        // Moves the tier colour 30% of the way to white: a channel of 0.5 becomes 0.5 + 0.3 * 0.5
        // = 0.65.
        _thumbnail->color = Engine::Color::Lerp(master.GetTierColor(), Engine::Color(1, 1, 1, 1), 0.3f);
    }
    if (master.rank > 6) {
        // Rank 7 gives one star in the second colour, while rank 6 still gives six in the first.
        // The dereference relies on the literal being a valid colour, since a typo would leave the
        // optional empty.
        SetStar(master.rank - 6, *Engine::TryParseHtmlString("#FF00D0"));
    } else {
        SetStar(master.rank, Engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    }
}

Engine::GameObject& EnemyDictionaryElementView::InstantiateStar() {
    return _rankStarContainer->InstantiateElement(0);
}

void EnemyDictionaryElementView::SetStar(int number) {
    for (int i = 0; i < number; ++i) {
        InstantiateStar();
    }
}

void EnemyDictionaryElementView::SetStar(int number, Engine::Color color) {
    for (int i = 0; i < number; ++i) {
        if (auto* image = InstantiateStar().GetComponent<Engine::UIImage>()) {
            image->color = color;
        }
    }
}

}  // namespace Project
