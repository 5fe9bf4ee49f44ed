#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/story/DramaFigure.h"
#include "game/story/DramaView.h"

namespace Engine {
class FieldReader;
}

namespace Project {

// The boss and his crew inside the mother ship: the camera looks round the hall, the door slides
// open and the crew walks up to the camera.
class DramaView_InsideOfUfo : public DramaView {
public:
    // How far the crew walks towards the camera, and in how long.
    static constexpr float walkDistance = 15.0f;
    static constexpr float walkSeconds = 5.0f;
    static constexpr float doorShift = 2.0f;

    Engine::Ref<Engine::Camera> insideCamera;
    Engine::Ref<Engine::GameObject> doorR, doorL;
    glm::vec3 doorPositionR{0.0f}, doorPositionL{0.0f};
    Engine::Ref<DramaFigure> bossZenkel;
    std::vector<Engine::Ref<DramaFigure>> zakoZenkels;
    glm::vec3 bossZenkelPosition{0.0f};
    std::vector<glm::vec3> zakoZenkelPositions;

    void Awake() override;
    void SetIndex(int index) override;

    static void Bind(DramaView_InsideOfUfo& self, Engine::FieldReader& fields);

private:
    Engine::Sequence Briefing();
    void WalkUp(DramaFigure& figure, const glm::vec3& from);
};

}  // namespace Project
