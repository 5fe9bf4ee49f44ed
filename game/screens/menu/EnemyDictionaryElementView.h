#pragma once

#include "engine/core/Color.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/EnemyMaster.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"

namespace Project {

// One enemy as a card: picture, name and rank stars.
class EnemyDictionaryElementView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* thumbnailFolder = "Images/Enemy/Thumbnails/";

    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::UIImage> _thumbnail;
    Engine::Ref<Engine::Button> _button;
    // Its element template 0 is the star.
    Engine::Ref<Orvane::Core::CommonContainer> _rankStarContainer;

    Engine::Text* NameText() const { return _nameText.Get(); }
    Engine::UIImage* Thumbnail() const { return _thumbnail.Get(); }
    Engine::Button* Button() const { return _button.Get(); }
    Orvane::Core::CommonContainer* RankStarContainer() const { return _rankStarContainer.Get(); }

    // Name, picture (the rank's colour until the picture is made) and stars: above rank 6 the
    // stars restart in pink.
    void SetEnemy(const EnemyMaster& master);
    Engine::GameObject& InstantiateStar();
    void SetStar(int number);
    void SetStar(int number, Engine::Color color);

    static void Bind(EnemyDictionaryElementView& view, Engine::FieldReader& fields);
};

}  // namespace Project
