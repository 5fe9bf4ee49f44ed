#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/framework/AbstractView.h"
#include "game/terrain/TerrainData.h"

namespace Project {

// The battle camera rig: frames the board, is dragged within the stage's camera range, zooms in
// on a selection and back out, follows the shared zoom level (pinch and wheel) between its zoom-in
// and zoom-out distances, and shakes when an enemy reaches a goal. The rig's root carries
// the viewing angle; the camera sits behind it at the zoom distance.
// The stage's camera values (centre, range, first position) and drags are taken in the rig's
// frame, x along its facing and y to its left: a rig facing +x (portrait phones) reads them as
// world x and z, and the landscape rig of our template, facing +z, keeps their meaning.
class CameraView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* typeName = "CameraView";
    static constexpr const char* templatePath = "Prefabs/Game/Stage/CameraView";
    static constexpr float moveSeconds = 0.5f;
    static constexpr float dragScale = 0.01f;
    // A pinch or wheel notch glides this long, so a quick run of notches reads as one motion.
    static constexpr float zoomSeconds = 0.15f;
    // At zoom level -1 the camera stands at this share of the zoom-in distance.
    static constexpr float closestShare = 0.5f;
    // The interface height the zoom-out rule's widths are measured at.
    static constexpr float interfaceHeight = 1080.0f;

    static inline Engine::Ref<Engine::Camera> MainCamera;

    Engine::Ref<Engine::Transform> cameraRoot;
    Engine::Ref<Engine::Transform> shakeRoot;
    Engine::Ref<Engine::Camera> mainCamera;
    float shadowDistanceMultiplier = 1.0f;
    float shadowDistanceConstant = 20.0f;

    std::optional<glm::vec3> lastPosition;
    glm::vec3 minPosition{0.0f};
    glm::vec3 maxPosition{0.0f};
    glm::vec3 center{0.0f};
    float zoomOutDistance = 60.0f;
    float zoomInDistance = 30.0f;
    std::pair<int, int> _defaultZoom{65, 50};
    // The battle screen's bars, in interface units of the 2400 x 1080 reference: zoomed out, the
    // whole board shows in the space between them, however wide or narrow the window.
    float barsTop = 0.0f;
    float barsBottom = 0.0f;
    float barsSide = 0.0f;
    // Shore and unit height around the tiles that frame the board, in world units.
    float boardMargin = 1.5f;
    float boardHeight = 2.0f;

    static CameraView& Create(Engine::GameObject* parent);
    void SetData(const TerrainData& terrainData, std::pair<int, int> cameraZoom, glm::vec2 cameraCenter,
                 glm::vec2 cameraRange, glm::vec2 cameraFirstPosition);
    // A drag in screen units: the board follows the finger, within the camera range on each axis.
    void Move(glm::vec2 delta);
    void MoveTo(glm::vec3 position);
    void MoveToCenter();
    void OnSomethingSelected(glm::vec3 position);
    void OnNothingSelected();
    void OnTargetUnderSelection(bool selecting);
    void OnEnemyGoal();
    // The camera's distance behind the rig at a zoom level: 1 is the zoom-out distance, 0 the
    // zoom-in distance, -1 closer still.
    float Distance(float level) const;
    // The window's width in interface units at the reference height: the same shape of window
    // frames the board the same whatever its pixel count.
    static float InterfaceWidth();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Bind(CameraView& self, Engine::FieldReader& fields);

private:
    glm::vec3 Forward() const;
    glm::vec3 InRigFrame(glm::vec2 offset) const;
    void Glide(Engine::Transform& target, glm::vec3 to, bool local);
    void SetZoomLevel(float level);
    void OnZoomLevel(float level);
    void RefreshZoomOutDistance();
    // At a distance: whether the board fits between the bars, and the camera's height over the
    // rig's axis that gives it equal room above and below.
    struct Frame {
        bool fits;
        float lift;
    };
    Frame Framing(float distance) const;
    // Where the camera stands behind the rig now: the zoom level less the target selector's step.
    glm::vec3 CameraOffset() const;

    std::pair<int, int> zoom{65, 50};
    // The window size the zoom-out distance was computed for; none before SetData.
    std::optional<glm::ivec2> zoomScreen;
    // The board's corners and the rig's first position, which the zoom-out distance frames.
    std::array<glm::vec3, 8> boardCorners{};
    glm::vec3 framedAt{0.0f};
    // The camera stands this share of its distance above the rig's axis, so the board shows in the
    // middle of the space between the bars.
    float aimLift = 0.0f;
    float templateFarClip = 400.0f;
    float zoomLevel = 1.0f;
    float selectionStep = 0.0f;
    bool settingLevel = false;
};

}  // namespace Project
