#include "game/terrain/CameraView.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tween.h"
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
    const auto zoom = cameraZoom.first == 0 && cameraZoom.second == 0 ? _defaultZoom : cameraZoom;
    zoomOutDistance =
        static_cast<float>(zoom.first) + 5.0f * static_cast<float>(2400 - Engine::Screen::width) / 480.0f;
    zoomInDistance = static_cast<float>(zoom.second);
    const glm::vec3 half = glm::abs(InRigFrame(cameraRange * 1.5f / 2.0f));
    minPosition = center - half;
    maxPosition = center + half;
    const glm::vec3 first = center + InRigFrame(cameraFirstPosition);
    transform().SetPosition(first);
    lastPosition = first;
    if (mainCamera) {
        mainCamera->transform().SetLocalPosition({0.0f, 0.0f, -zoomOutDistance});
    }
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
    if (mainCamera) {
        Glide(mainCamera->transform(), {0.0f, 0.0f, -zoomInDistance}, true);
    }
    SetZoomLevel(0);
}

void CameraView::OnNothingSelected() {
    Glide(transform(), lastPosition.value_or(center), false);
    if (cameraRoot) {
        Glide(*cameraRoot, {0.0f, 0.0f, 0.0f}, true);
    }
    if (mainCamera) {
        Glide(mainCamera->transform(), {0.0f, 0.0f, -zoomOutDistance}, true);
    }
    SetZoomLevel(1);
}

void CameraView::OnTargetUnderSelection(bool selecting) {
    if (mainCamera) {
        Glide(mainCamera->transform(), {0.0f, 0.0f, (selecting ? 5.0f : 0.0f) - zoomOutDistance}, true);
    }
}

void CameraView::OnEnemyGoal() {
    if (shakeRoot) {
        Engine::Tween::ShakePosition(*shakeRoot, 1.0f, 0.3f, 10, 90, true);
    }
}

void CameraView::LateUpdate() {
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

void CameraView::SetZoomLevel(int level) {
    if (zoomLevelChanged) {
        zoomLevelChanged(level);
    }
}

}  // namespace Project
