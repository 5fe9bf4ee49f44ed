#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"

namespace Project {

// A category tab of the stage list.
class StageCategoryButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::UIImage> background;

    static void Bind(StageCategoryButton& tab, Engine::FieldReader& fields);
};

}  // namespace Project
