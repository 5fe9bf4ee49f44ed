#include "game/terrain/CameraView.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tween.h"
#include "game/data/GameEvents.h"
#include "game/data/VectorExtensions.h"
#include "game/terrain/ViewLookup.h"

namespace Project {

void CameraView::Bind(CameraView& self, Engine::FieldReader& fields) {
    fields.Read("cameraRoot", self.cameraRoot);
    fields.Read("shakeRoot", self.shakeRoot);
    fields.Read("mainCamera", self.mainCamera);
    fields.Read("shadowDistanceMultiplier", self.shadowDistanceMultiplier);
    fields.Read("shadowDistanceConstant", self.shadowDistanceConstant);
    fields.Read("zoomOutDistance", self.zoomOutDistance);
    fields.Read("zoomInDistance", self.zoomInDistance);
}

CameraView& CameraView::Create(Engine::GameObject* parent) {
    return ViewLookup::Instantiate<CameraView>(templatePath, parent);
}

void CameraView::Awake() {
    MainCamera = mainCamera.Get();
    GameEvents::ZoomLevel().Subscribe([this](float level) { OnZoomLevel(level); }).AddTo(*this);
}

glm::vec3 CameraView::Forward() const {
    glm::vec3 forward = transform().forward();
    forward.y = 0.0f;
    return glm::length(forward) > 0.0f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 CameraView::InRigFrame(glm::vec2 offset) const {
    const glm::vec3 forward = Forward();
    const glm::vec3 left{-forward.z, 0.0f, forward.x};
    return forward * offset.x + left * offset.y;
}

void CameraView::SetData(const TerrainData& terrainData, std::pair<int, int> cameraZoom,
                         glm::vec2 cameraCenter, glm::vec2 cameraRange, glm::vec2 cameraFirstPosition) {
    minPosition = VectorExtensions::ToVector3InYPlaneScaled(terrainData.min);
    maxPosition = VectorExtensions::ToVector3InYPlaneScaled(terrainData.max);
    center = (minPosition + maxPosition) * 0.5f + InRigFrame(cameraCenter * 1.5f);
    zoom = cameraZoom.first == 0 && cameraZoom.second == 0 ? _defaultZoom : cameraZoom;
    RefreshZoomOutDistance();
    zoomInDistance = static_cast<float>(zoom.second);
    const glm::vec3 half = glm::abs(InRigFrame(cameraRange * 1.5f / 2.0f));
    minPosition = center - half;
    maxPosition = center + half;
    const glm::vec3 first = center + InRigFrame(cameraFirstPosition);
    transform().SetPosition(first);
    lastPosition = first;
    selectionStep = 0.0f;
    // A battle opens zoomed out, whatever the last one left the shared level at.
    SetZoomLevel(1.0f);
    if (mainCamera) {
        Engine::Tween::KillTarget(mainCamera->transform());
        mainCamera->transform().SetLocalPosition(CameraOffset());
    }
}

float CameraView::InterfaceWidth() {
    if (Engine::Screen::height <= 0) {
        return static_cast<float>(Engine::Screen::width);
    }
    return static_cast<float>(Engine::Screen::width) * interfaceHeight /
           static_cast<float>(Engine::Screen::height);
}

void CameraView::RefreshZoomOutDistance() {
    zoomScreen = glm::ivec2(Engine::Screen::width, Engine::Screen::height);
    zoomOutDistance = static_cast<float>(zoom.first) + 5.0f * (2400.0f - InterfaceWidth()) / 480.0f;
}

float CameraView::Distance(float level) const {
    if (level >= 0.0f) {
        return zoomInDistance + (zoomOutDistance - zoomInDistance) * std::min(level, 1.0f);
    }
    return zoomInDistance * (1.0f + (1.0f - closestShare) * std::max(level, -1.0f));
}

glm::vec3 CameraView::CameraOffset() const {
    return {0.0f, 0.0f, selectionStep - Distance(zoomLevel)};
}

void CameraView::Move(glm::vec2 delta) {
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
    lastPosition = position;
}

void CameraView::MoveToCenter() {
    MoveTo(center);
}

void CameraView::OnSomethingSelected(glm::vec3 position) {
    Glide(transform(), position, false);
    if (cameraRoot) {
        Glide(*cameraRoot, {0.0f, 0.0f, -2.0f}, true);
    }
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
    GameEvents::ZoomLevel().SetValue(level);
    settingLevel = false;
}

void CameraView::OnZoomLevel(float level) {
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
