/*
 * Places town markers on a 128 x 128 height picture, joins the visible ones with a smoothed line,
 * and moves and zooms the camera above them. Awake has to run before SetTown, because it fills the
 * height grid that HeightAt indexes. SetTown sorts markers into two lists, and DrawLine later
 * reads the one for visible towns. Pointer drags, and jumps through SetRootCamera, meet in
 * MoveCamera, where the camera range is enforced.
 */
#include "game/worldmap/WorldMapView.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/worldmap/PathSmoother.h"

namespace Project {

namespace {
constexpr float lineSegmentSize = 3.0f;
}  // namespace

void WorldMapView::Bind(WorldMapView& view, Engine::FieldReader& fields) {
    fields.Read("cameraRoot", view.cameraRoot);
    fields.Read("cameraDisplay", view.cameraDisplay);
    fields.Read("sensor", view.sensor);
    fields.Read("dragSensitivity", view.dragSensitivity);
    fields.Read("ambientColor", view.ambientColor);
    fields.Read("mapTexture", view.mapTexture);
    fields.Read("heightTexture", view.heightTexture);
    fields.Read("townViewContainer", view.townViewContainer);
    fields.Read("lineDrawer", view.lineDrawer);
    fields.Read("rangeCameraTop", view.rangeCameraTop);
    fields.Read("rangeCameraBot", view.rangeCameraBot);
    fields.Read("rangeCameraLeft", view.rangeCameraLeft);
    fields.Read("rangeCameraRight", view.rangeCameraRight);
    fields.Read("zoomStep", view.zoomStep);
    fields.Read("zoomNear", view.zoomNear);
    fields.Read("zoomFar", view.zoomFar);
}

WorldMapView& WorldMapView::Create(Engine::GameObject* parent) {
    return *Engine::Templates::Instantiate(path, parent).GetComponent<WorldMapView>();
}

std::vector<Engine::Color> WorldMapView::ReadPixels(const std::string& image) {
    auto pixels = Engine::Resources::LoadImage(image);
    // HeightAt computes its index from mapSize, not from the picture, so a picture of another size
    // has to be refused here.
    if (!pixels || pixels->width != mapSize || pixels->height != mapSize) {
        throw Engine::Error("The world map needs a " + std::to_string(mapSize) + " x " +
                            std::to_string(mapSize) + " picture at " + image);
    }
    std::vector<Engine::Color> out;
    out.reserve(mapSize * mapSize);
    for (int y = 0; y < mapSize; ++y) {
        for (int x = 0; x < mapSize; ++x) {
            out.push_back(pixels->GetPixel(x, y));
        }
    }
    return out;
}

void WorldMapView::Awake() {
    Engine::RenderSettings::shadowDistance = 210.0f;
    // The handler holds a bare this pointer and must not run once the view is gone, so the
    // subscription is kept in the view's own member.
    sensor->Dragged.Subscribe([this](const glm::vec2& drag) { MoveCamera(drag); }).AddTo(subscriptions);
    Engine::RenderSettings::ambientLight = Engine::Color(0.5f, 0.5f, 0.5f, 0.5f);
    colors = ReadPixels(mapTexture);
    heights = ReadPixels(heightTexture);
}

void WorldMapView::Update() {
    // Set again on each update, so the grey from Awake holds until the first one.
    Engine::RenderSettings::ambientLight = ambientColor;
    if (const float wheel = Engine::Input::GetAxis("Mouse ScrollWheel"); wheel != 0.0f) {
        // A wheel axis value of 0.1 counts as one notch, so 0.2 becomes 2.
        Zoom(wheel * 10.0f);
    }
}

// Addresses count from the middle of the map: (0, 0) reads pixel (64, 64), at index 64 * 128 + 64
// = 8256. Addresses outside -64 to 63 take the nearest edge pixel. The weights add up to 1, so
// white gives a height of 1.
float WorldMapView::HeightAt(glm::ivec2 address) const {
    const int x = std::clamp(address.x + mapSize / 2, 0, mapSize - 1);
    const int y = std::clamp(address.y + mapSize / 2, 0, mapSize - 1);
    const Engine::Color& pixel = heights[static_cast<size_t>(y * mapSize + x)];
    return 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b;
}

glm::vec3 WorldMapView::SetTown(int index, const std::string& title, glm::ivec2 address, bool record0,
                                bool record1, bool record2, std::function<void()> callback, bool isHidden) {
    const float height = HeightAt(address);
    TownView& town = TownView::Create(townViewContainer.Get());
    town.SetRecord(index, title, record0, record1, record2, 0);
    // One map pixel is one world unit. Black ground puts the town at 0.5 and white ground at 2.5.
    town.transform().SetPosition(
        {static_cast<float>(address.x), 2.0f * height + 0.5f, static_cast<float>(address.y)});
    town.transform().SetLocalScale(glm::vec3(1.25f));
    town.Clicked.Subscribe(std::move(callback));
    (isHidden ? hiddenTowns : towns).emplace_back(town);
    return town.transform().position();
}

void WorldMapView::SetRootCamera(glm::vec3 position) {
    const glm::vec3 current = cameraRoot->transform().position();
    cameraRoot->transform().SetPosition({position.x, current.y, position.z});
    // A drag of zero moves nothing but sends the new position through the range limits.
    MoveCamera({0, 0});
}

void WorldMapView::DrawLine() {
    std::vector<glm::vec3> points;
    // Towns join the line in the order SetTown was called. Hidden ones sit in their own list and
    // so stay off it.
    for (const auto& town : towns) {
        if (town) {
            points.push_back(town->transform().position());
        }
    }
    lineDrawer->SetPositions(PathSmoother::Smooth(points, lineSegmentSize));
}

void WorldMapView::MoveCamera(glm::vec2 drag) {
    const glm::vec3 moved =
        cameraRoot->transform().position() - glm::vec3(drag.x, 0, drag.y) * dragSensitivity;
    // This keeps the position before clamping, while the rig gets the clamped one. With the
    // default values, a drag of 100 from x -58 gives -63 here and -60 for the rig.
    currentCameraPos = moved;
    cameraRoot->transform().SetPosition({std::clamp(moved.x, rangeCameraLeft, rangeCameraRight), 0.0f,
                                         std::clamp(moved.z, rangeCameraBot, rangeCameraTop)});
}

void WorldMapView::Zoom(float notches) {
    auto& lens = cameraDisplay->transform();
    const glm::vec3 offset = lens.localPosition();
    const float distance = glm::length(offset);
    // A zero offset has no direction to zoom along and would divide by zero below.
    if (distance <= 0.0f) {
        return;
    }
    // From distance 30, two notches at a step of 4 give 22. Scaling the offset by 22 / 30 then
    // keeps the viewing direction.
    const float wanted = std::clamp(distance - notches * zoomStep, zoomNear, zoomFar);
    lens.SetLocalPosition(offset * (wanted / distance));
}

}  // namespace Project
