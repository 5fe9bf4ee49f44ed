#pragma once

#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/framework/AbstractView.h"

namespace Project {

// One stage card of the stage list.
class StageListElementView : public Orvane::Core::AbstractView {
public:
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Button> enterButton;
    std::vector<Engine::Ref<Engine::GameObject>> medals;
    Engine::Ref<Engine::GameObject> lockIcon;
    Engine::Ref<Engine::RawImage> rawImage;
    // Shown in place of the picture until it is captured.
    Engine::Ref<Engine::UIImage> card;
    Engine::Ref<Engine::Text> numberText;

    static void Bind(StageListElementView& view, Engine::FieldReader& fields);
};

}  // namespace Project
