#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/story/DramaView.h"
#include "game/story/UfoView.h"

namespace Engine {
class FieldReader;
}

namespace Project {

// The planet seen from space. Scene 0 fades in on the fleet; scene 1 sends the fleet down.
class DramaView_Earth : public DramaView {
public:
    std::vector<Engine::Ref<UfoView>> ufos;

    void SetIndex(int index) override;

    static void Bind(DramaView_Earth& self, Engine::FieldReader& fields);

private:
    Engine::Sequence Arrival();
    Engine::Sequence Descent();
};

}  // namespace Project
