#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"

namespace Project {

// A bare list screen: callers add rows (element template 1, a button with a text) to its container.
class CommonListScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Screens/CommonList/CommonListScreenView";
    static constexpr int tier = 3;
    static constexpr int rowTemplate = 1;

    Engine::Ref<Orvane::Core::CommonContainer> container;

    static CommonListScreenView& Create();

    static void Bind(CommonListScreenView& view, Engine::FieldReader& fields);
};

}  // namespace Project
