/*
 * Splits the view between two transforms: the rig's position picks the point looked at, and the
 * camera's local offset holds the distance and lift. SetData comes first, storing the board's
 * corners, the drag range and the stage's zoom, from which the zoom-out distance is worked out.
 * After that, selections and zoom events change zoomLevel and selectionStep, CameraOffset turns
 * these into a local position, and drags move the rig. A new move kills the tween running on the
 * same transform. LateUpdate repeats the framing when the window changes size.
 */
#include "game/terrain/CameraView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/data/GameEvents.h"
#include "game/data/VectorExtensions.h"
#include "game/terrain/ViewLookup.h"

namespace Project {

namespace {
glm::vec2 WindowSize() {
    // At least 1 on each axis, since the results are used as divisors.
    return {static_cast<float>(std::max(Engine::Screen::width, 1)),
            static_cast<float>(std::max(Engine::Screen::height, 1))};
}

// The space the interface bars leave, in the window's -1..1 on each axis, with the bars scaled as
// the root canvas scales them. A window too small for its bars is framed by the stage's values.
struct Opening {
    float top;
    float bottom;
    float side;
    bool usable;
};

// Screen space spans 2 units, hence the factor: a top bar of 108 units at scale 1 in a window 1080
// high puts the upper edge at 1 - 0.2 = 0.8.
Opening OpeningOf(float barsTop, float barsBottom, float barsSide) {
    const glm::vec2 size = WindowSize();
    const float scale = Engine::Canvas::ScalerFactor(size);
    Opening open{1.0f - 2.0f * barsTop * scale / size.y, -1.0f + 2.0f * barsBottom * scale / size.y,
                 1.0f - 2.0f * barsSide * scale / size.x, false};
    open.usable = open.top - open.bottom > 0.4f && open.side > 0.2f;
    return open;
}
}  // namespace

void CameraView::Bind(CameraView& self, Engine::FieldReader& fields) {
    fields.Read("cameraRoot", self.cameraRoot);
    fields.Read("shakeRoot", self.shakeRoot);
    fields.Read("mainCamera", self.mainCamera);
    fields.Read("shadowDistanceMultiplier", self.shadowDistanceMultiplier);
    fields.Read("shadowDistanceConstant", self.shadowDistanceConstant);
    fields.Read("zoomOutDistance", self.zoomOutDistance);
    fields.Read("zoomInDistance", self.zoomInDistance);
    fields.Read("barsTop", self.barsTop);
    fields.Read("barsBottom", self.barsBottom);
    fields.Read("barsSide", self.barsSide);
    fields.Read("boardMargin", self.boardMargin);
    fields.Read("boardHeight", self.boardHeight);
}

CameraView& CameraView::Create(Engine::GameObject* parent) {
    return ViewLookup::Instantiate<CameraView>(templatePath, parent);
}

void CameraView::Awake() {
    MainCamera = mainCamera.Get();
    if (mainCamera) {
        // Kept before RefreshZoomOutDistance writes to the far plane, so later framings start from
        // the template's value.
        templateFarClip = mainCamera->farClipPlane;
    }
    GameEvents::ZoomLevel().Subscribe([this](float level) { OnZoomLevel(level); }).AddTo(*this);
}

// The facing is flattened onto the ground; a rig looking straight down has no such direction and
// falls back to +z.
glm::vec3 CameraView::Forward() const {
    glm::vec3 forward = transform().forward();
    forward.y = 0.0f;
    return glm::length(forward) > 0.0f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, 1.0f);
}

// For a rig facing +z, left is -x, so the offset (2, 1) becomes (-1, 0, 2) in the world.
glm::vec3 CameraView::InRigFrame(glm::vec2 offset) const {
    const glm::vec3 forward = Forward();
    const glm::vec3 left{-forward.z, 0.0f, forward.x};
    return forward * offset.x + left * offset.y;
}

void CameraView::SetData(const TerrainData& terrainData, std::pair<int, int> cameraZoom,
                         glm::vec2 cameraCenter, glm::vec2 cameraRange, glm::vec2 cameraFirstPosition) {
    // Until the corners are built these two hold the board's bounds; further down they are
    // overwritten with the camera's range.
    minPosition = VectorExtensions::ToVector3InYPlaneScaled(terrainData.min);
    maxPosition = VectorExtensions::ToVector3InYPlaneScaled(terrainData.max);
    // The shore around the tiles on the ground, and the units' height over the outer tiles.
    const glm::vec3 ground(0.75f + boardMargin, 0.0f, 0.75f + boardMargin);
    const glm::vec3 tops(0.75f, boardHeight, 0.75f);
    for (size_t i = 0; i < boardCorners.size(); ++i) {
        // The index bits choose the corner: bit 0 the x side, bit 1 ground or tops, bit 2 the z
        // side. Corner 5 is high x, on the ground, high z.
        const glm::vec3 edge = i & 2 ? tops : ground;
        const glm::vec3 low = minPosition - edge;
        const glm::vec3 high = maxPosition + edge;
        boardCorners[i] = {i & 1 ? high.x : low.x, edge.y, i & 4 ? high.z : low.z};
    }
    center = (minPosition + maxPosition) * 0.5f + InRigFrame(cameraCenter * 1.5f);
    zoom = cameraZoom.first == 0 && cameraZoom.second == 0 ? _defaultZoom : cameraZoom;
    // Turning the range into the world can make a component negative, which would put the minimum
    // above the maximum and break the clamp in Move. A range of (4, 2) facing +z gives (-1.5, 0,
    // 3), made (1.5, 0, 3).
    const glm::vec3 half = glm::abs(InRigFrame(cameraRange * 1.5f / 2.0f));
    minPosition = center - half;
    maxPosition = center + half;
    const glm::vec3 first = center + InRigFrame(cameraFirstPosition);
    framedAt = first;
    // Needs zoom, boardCorners and framedAt, all set above.
    RefreshZoomOutDistance();
    zoomInDistance = static_cast<float>(zoom.second);
    transform().SetPosition(first);
    lastPosition = first;
    selectionStep = 0.0f;
    // A battle opens zoomed out, whatever the last one left the shared level at.
    SetZoomLevel(1.0f);
    if (mainCamera) {
        // A glide still running would overwrite the position set here.
        Engine::Tween::KillTarget(mainCamera->transform());
        mainCamera->transform().SetLocalPosition(CameraOffset());
    }
}

// Windows of 1600 x 900 and 1920 x 1080 both give 1920. Without a height the plain width is
// returned to avoid dividing by zero.
float CameraView::InterfaceWidth() {
    if (Engine::Screen::height <= 0) {
        return static_cast<float>(Engine::Screen::width);
    }
    return static_cast<float>(Engine::Screen::width) * interfaceHeight /
           static_cast<float>(Engine::Screen::height);
}

// The staged distance grows as the window narrows: a stage value of 65 stays 65 at width 2400 and
// becomes 70 at 1920.
void CameraView::RefreshZoomOutDistance() {
    zoomScreen = glm::ivec2(Engine::Screen::width, Engine::Screen::height);
    // The stage's own distance, or farther where its board would reach under the bars.
    const float staged = static_cast<float>(zoom.first) + 5.0f * (2400.0f - InterfaceWidth()) / 480.0f;
    // These values stand when there is no camera or the bars leave too little room.
    aimLift = 0.0f;
    zoomOutDistance = staged;
    if (!mainCamera || !OpeningOf(barsTop, barsBottom, barsSide).usable) {
        return;
    }
    if (!Framing(staged).fits) {
        // Doubling looks for a distance that fits, 140 then 280 for a staged 70, and halving then
        // narrows the gap. Once a fit is found, far stays on the fitting side, so far is the
        // result.
        float near = staged;
        float far = std::max(staged, 1.0f) * 2.0f;
        for (int i = 0; i < 12 && !Framing(far).fits; ++i) {
            near = far;
            far *= 2.0f;
        }
        for (int i = 0; i < 24; ++i) {
            const float middle = (near + far) * 0.5f;
            (Framing(middle).fits ? far : near) = middle;
        }
        zoomOutDistance = far;
    }
    // Stored as a share so that it scales with the zoom: a lift of 3 at distance 75 is 0.04, which
    // gives 2 at distance 50.
    aimLift = Framing(zoomOutDistance).lift / zoomOutDistance;
    float reach = 0.0f;
    for (const glm::vec3& corner : boardCorners) {
        reach = std::max(reach, glm::distance(corner, framedAt));
    }
    // Extends the far plane past the farthest corner but never below the template's value, and can
    // shrink again after a resize.
    mainCamera->farClipPlane = std::max(templateFarClip, zoomOutDistance + 2.0f * reach);
}

CameraView::Frame CameraView::Framing(float distance) const {
    const Opening open = OpeningOf(barsTop, barsBottom, barsSide);
    const float halfView = std::tan(glm::radians(mainCamera->fieldOfView) * 0.5f);
    const float aspect = WindowSize().x / WindowSize().y;
    const glm::quat toRig = glm::inverse(transform().rotation());
    std::array<glm::vec3, 8> seen{};
    bool fits = true;
    for (size_t i = 0; i < boardCorners.size(); ++i) {
        // Measured from framedAt and not from the rig's present position, so a resize after a drag
        // or during a selection gives the same framing.
        seen[i] = toRig * (boardCorners[i] - framedAt) + glm::vec3(0.0f, 0.0f, distance);
        // Depth is tested first, because a corner behind the camera could pass the side test.
        fits = fits && seen[i].z > mainCamera->nearClipPlane &&
               std::abs(seen[i].x / (seen[i].z * halfView * aspect)) <= open.side;
    }
    if (!fits) {
        return {false, 0.0f};
    }
    // Raising the camera by `lift` lowers every corner on screen; the board sits best with as much
    // room above it as below.
    const auto spare = [&](float lift) {
        float top = -1.0e9f;
        float bottom = 1.0e9f;
        for (const glm::vec3& corner : seen) {
            const float y = (corner.y - lift) / (corner.z * halfView);
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
        return glm::vec2(open.top - top, bottom - open.bottom);
    };
    // More lift adds room above and takes it away below, so halving finds the lift where both are
    // equal: less room above moves the search upwards.
    float low = -distance;
    float high = distance;
    for (int i = 0; i < 32; ++i) {
        const float middle = (low + high) * 0.5f;
        const glm::vec2 room = spare(middle);
        (room.x < room.y ? low : high) = middle;
    }
    // With both rooms level, a negative value means the board is taller than the opening.
    const glm::vec2 room = spare(low);
    return {room.x >= 0.0f && room.y >= 0.0f, low};
}

// With distances 50 and 70, level 0.5 gives 60 and level -1 gives 25. Levels beyond -1 and 1 count
// as those ends.
float CameraView::Distance(float level) const {
    if (level >= 0.0f) {
        return zoomInDistance + (zoomOutDistance - zoomInDistance) * std::min(level, 1.0f);
    }
    return zoomInDistance * (1.0f + (1.0f - closestShare) * std::max(level, -1.0f));
}

glm::vec3 CameraView::CameraOffset() const {
    const float distance = Distance(zoomLevel);
    // The selection step brings the camera forward, from -50 to -45 for a step of 5, without
    // changing the lift.
    return {0.0f, aimLift * distance, selectionStep - distance};
}

void CameraView::Move(glm::vec2 delta) {
    // The rig moves against the finger: a delta of (100, 0) shifts it 1 unit to its left.
    glm::vec3 position = transform().position() + InRigFrame(glm::vec2(-delta.y, delta.x) * dragScale);
    position.x = std::clamp(position.x, minPosition.x, maxPosition.x);
    position.z = std::clamp(position.z, minPosition.z, maxPosition.z);
    position.y = 0.0f;
    Engine::Tween::KillTarget(transform());
    transform().SetPosition(position);
    lastPosition = position;
}

void CameraView::MoveTo(glm::vec3 position) {
    Glide(transform(), position, false);
    // Takes the target at once, so deselecting during the glide still ends there.
    lastPosition = position;
}

void CameraView::MoveToCenter() {
    MoveTo(center);
}

// Leaves lastPosition alone, as OnNothingSelected uses it to return to the view before the
// selection.
void CameraView::OnSomethingSelected(glm::vec3 position) {
    Glide(transform(), position, false);
    if (cameraRoot) {
        Glide(*cameraRoot, {0.0f, 0.0f, -2.0f}, true);
    }
    // The level has to change before CameraOffset is called, which reads it.
    SetZoomLevel(0.0f);
    if (mainCamera) {
        Glide(mainCamera->transform(), CameraOffset(), true);
    }
}

void CameraView::OnNothingSelected() {
    Glide(transform(), lastPosition.value_or(center), false);
    if (cameraRoot) {
        Glide(*cameraRoot, {0.0f, 0.0f, 0.0f}, true);
    }
    SetZoomLevel(1.0f);
    if (mainCamera) {
        Glide(mainCamera->transform(), CameraOffset(), true);
    }
}

void CameraView::OnTargetUnderSelection(bool selecting) {
    selectionStep = selecting ? 5.0f : 0.0f;
    if (mainCamera) {
        Glide(mainCamera->transform(), CameraOffset(), true);
    }
}

void CameraView::OnEnemyGoal() {
    if (shakeRoot) {
        // The shake has a transform of its own, so it runs alongside the glides of the rig and
        // camera.
        Engine::Tween::ShakePosition(*shakeRoot, 1.0f, 0.3f, 10, 90, true);
    }
}

void CameraView::LateUpdate() {
    if (zoomScreen && *zoomScreen != glm::ivec2(Engine::Screen::width, Engine::Screen::height)) {
        // A resized window frames the board anew at once.
        RefreshZoomOutDistance();
        if (mainCamera) {
            Engine::Tween::KillTarget(mainCamera->transform());
            mainCamera->transform().SetLocalPosition(CameraOffset());
        }
    }
    if (mainCamera) {
        // Follows the camera's height every frame, since tweens change it: height 40 with the
        // default values gives 60.
        Engine::RenderSettings::shadowDistance =
            mainCamera->transform().position().y * shadowDistanceMultiplier + shadowDistanceConstant;
    }
}

void CameraView::OnDestroy() {
    for (Engine::Transform* part :
         {&transform(), cameraRoot.Get(), shakeRoot.Get(), mainCamera ? &mainCamera->transform() : nullptr}) {
        if (part) {
            Engine::Tween::KillTarget(*part);
        }
    }
    // Another rig may have taken over the shared reference since, so it is cleared only while it
    // still names this camera.
    if (MainCamera.Get() == mainCamera.Get()) {
        MainCamera = nullptr;
    }
}

void CameraView::Glide(Engine::Transform& target, glm::vec3 to, bool local) {
    // A new glide replaces the one running, so quick selections never fight.
    Engine::Tween::KillTarget(target);
    if (local) {
        Engine::Tween::LocalMove(target, to, moveSeconds);
    } else {
        Engine::Tween::Move(target, to, moveSeconds);
    }
}

void CameraView::SetZoomLevel(float level) {
    zoomLevel = level;
    // The camera glides there itself; the shared level only follows.
    settingLevel = true;
    // If this write calls OnZoomLevel on the same rig, the flag makes that call return.
    GameEvents::ZoomLevel().SetValue(level);
    settingLevel = false;
}

void CameraView::OnZoomLevel(float level) {
    // An unchanged level returns too, leaving a running glide undisturbed.
    if (settingLevel || level == zoomLevel) {
        return;
    }
    zoomLevel = level;
    if (mainCamera) {
        Engine::Tween::KillTarget(mainCamera->transform());
        Engine::Tween::LocalMove(mainCamera->transform(), CameraOffset(), zoomSeconds);
    }
}

}  // namespace Project
