/*
 * Plays a short picture of a sweep from the pool. Create fetches a view, Show picks fan or ray and
 * sets the size, and Update ages it until it disposes of itself. Pose derives place and shape from
 * age and the followed sweep.
 */
#include "game/towers/SweepView.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/pool/ReusablePool.h"
#include "game/towers/HitterView.h"

namespace Project {

void SweepView::Register() {
    Engine::ComponentRegistry::Register<SweepView>("SweepView", &SweepView::Bind);
}

void SweepView::Bind(SweepView& view, Engine::FieldReader& fields) {
    fields.Read("fan", view.fan);
    fields.Read("ray", view.ray);
}

SweepView* SweepView::Create(Engine::GameObject* parent) {
    // Asked once and remembered for the whole run, so the template has to be available before the
    // first call.
    static const bool exists = Engine::Templates::Exists(prefabPath);
    if (!exists) {
        return nullptr;
    }
    static const std::string key = prefabPath;
    ReusableView& view = ReusablePool::Pop(key, parent);
    if (auto* picture = dynamic_cast<SweepView*>(&view)) {
        return picture;
    }
    view.Dispose();
    return nullptr;
}

void SweepView::OnReuse() {
    follow.Reset();
    age = 0.0f;
}

void SweepView::Show(HitterView& sweep, float width, float reach, bool beam) {
    follow = PooledRef<HitterView>(sweep);
    // A beam whose template has no ray falls back to the fan and its smaller minimum width.
    const bool drawnAsRay = beam && ray;
    if (fan) {
        fan->SetActive(!drawnAsRay);
    }
    if (ray) {
        ray->SetActive(drawnAsRay);
    }
    size = glm::vec3(std::max(width, drawnAsRay ? beamWidth : minimumWidth), 1.0f, std::max(reach, 0.1f));
    age = 0.0f;
    Pose();
}

// Opens out to its full reach in the first third of its time, then flattens away.
void SweepView::Pose() {
    // Once the sweep is gone the picture stays where it last stood.
    if (HitterView* sweep = follow.Get()) {
        transform().SetPosition(sweep->transform().position());
        transform().SetRotation(sweep->transform().rotation());
    }
    // With size (0.9, 1, 4) and age 0.05, t is 0.2 and open 0.6, giving a scale of (0.72, 0.8,
    // 3.04).
    const float t = std::clamp(age / showSeconds, 0.0f, 1.0f);
    const float open = std::min(t * 3.0f, 1.0f);
    transform().SetLocalScale(
        glm::vec3(size.x * (0.5f + 0.5f * open), size.y * (1.0f - t), size.z * (0.4f + 0.6f * open)));
}

void SweepView::Update() {
    if (!IsHandedOut()) {
        return;
    }
    // Paused games hold it.
    if (Engine::Time::timeScale > 0.0f) {
        age += Engine::Time::unscaledDeltaTime;
    }
    if (age >= showSeconds) {
        Dispose();
        return;
    }
    Pose();
}

}  // namespace Project
