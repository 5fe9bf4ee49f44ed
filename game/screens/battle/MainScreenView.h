#pragma once

#include "engine/resources/FieldReader.h"
#include "game/framework/AbstractView.h"

namespace Project {

// An empty screen kept for layouts that want a bare layer over the board.
class MainScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/MainScreenView";
    static constexpr int tier = 3;

    static MainScreenView& Create();
    static void Bind(MainScreenView&, Engine::FieldReader&) {}
};

}  // namespace Project
