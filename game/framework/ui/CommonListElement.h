/*
 * Holds the references through which other code reaches the parts of a list element, grouped by
 * kind and addressed by position. Bind fills the lists from the template, and the inline accessors
 * give the first button, text and image.
 */
#pragma once

#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "game/framework/ui/CommonContainer.h"

namespace Orvane::Core {

// A generic list element: the parts a template wires up, by kind.
class CommonListElement : public Engine::Component {
public:
    int id = 0;
    // Positions are the contract between a template and the code using it: texts[1] is whatever
    // the template wired second.
    std::vector<Engine::Ref<Engine::Button>> buttons;
    std::vector<Engine::Ref<Engine::UIImage>> images;
    std::vector<Engine::Ref<Engine::Text>> texts;
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    std::vector<Engine::Ref<Engine::Toggle>> toggles;
    std::vector<Engine::Ref<Engine::Slider>> sliders;
    std::vector<Engine::Ref<Engine::RawImage>> rawImages;
    std::vector<Engine::Ref<CommonContainer>> containers;
    // Elements may refer to further elements, so a template can be nested.
    std::vector<Engine::Ref<CommonListElement>> elements;
    std::vector<Engine::Ref<CommonListElement>> elementTemplates;

    // Element 0 of buttons, texts, images; null when the list is empty.
    Engine::Button* button() const { return buttons.empty() ? nullptr : buttons[0].Get(); }
    // The size test comes first because indexing an empty vector is undefined.
    Engine::Text* text() const { return texts.empty() ? nullptr : texts[0].Get(); }
    Engine::UIImage* image() const { return images.empty() ? nullptr : images[0].Get(); }

    static void Bind(CommonListElement& element, Engine::FieldReader& fields);
};

}  // namespace Orvane::Core
