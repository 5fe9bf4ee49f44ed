#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "game/framework/AbstractView.h"
#include "game/worldmap/MapGroundSensor.h"
#include "game/worldmap/TownView.h"

namespace Project {

// The island under the world map screen: a camera rig the player drags (within bounds) and zooms
// with the wheel, one town per open stage and a path joining the visible towns in stage order.
class WorldMapView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/World/WorldMapView";
    static constexpr int mapSize = 128;

    Engine::Ref<Engine::GameObject> cameraRoot;
    Engine::Ref<Engine::Camera> cameraDisplay;
    Engine::Ref<MapGroundSensor> sensor;
    float dragSensitivity = 0.05f;
    Engine::Color ambientColor{0.55f, 0.52f, 0.5f, 1.0f};
    std::string mapTexture;
    std::string heightTexture;
    Engine::Ref<Engine::GameObject> townViewContainer;
    Engine::Ref<Engine::LineRenderer> lineDrawer;
    glm::vec3 currentCameraPos{0.0f};
    bool backdoor = false;
    std::vector<Engine::Ref<TownView>> towns;
    std::vector<Engine::Ref<TownView>> hiddenTowns;
    std::vector<Engine::Color> colors;
    std::vector<Engine::Color> heights;
    float rangeCameraTop = 20, rangeCameraBot = -20, rangeCameraLeft = -60, rangeCameraRight = 60;
    // The wheel moves the camera along its view between these distances from the rig.
    float zoomStep = 4, zoomNear = 18, zoomFar = 60;

    static WorldMapView& Create(Engine::GameObject* parent);
    glm::vec3 SetTown(int index, const std::string& title, glm::ivec2 address, bool record0, bool record1,
                      bool record2, std::function<void()> callback, bool isHidden);
    void SetRootCamera(glm::vec3 position);
    void DrawLine();
    void MoveCamera(glm::vec2 drag);
    void SetBackdoor(bool value) { backdoor = value; }
    // Wheel notches away from the player bring the camera closer.
    void Zoom(float notches);
    float HeightAt(glm::ivec2 address) const;

    void Awake() override;
    void Update() override;

    static void Bind(WorldMapView& view, Engine::FieldReader& fields);

private:
    static std::vector<Engine::Color> ReadPixels(const std::string& image);

    Engine::CompositeDisposable subscriptions;
};

}  // namespace Project
