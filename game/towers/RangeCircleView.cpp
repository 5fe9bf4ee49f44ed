/*
 * Shows a unit's reach as a ring with a turning fill. Create builds the view under a parent, Draw
 * sizes both parts for a reach, and Update turns the fill from the angle Draw picked. Either part
 * may be absent and is then skipped.
 */
#include "game/towers/RangeCircleView.h"

#include <cmath>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Project {

void RangeCircleView::Register() {
    Engine::ComponentRegistry::Register<RangeCircleView>("RangeCircleView", &RangeCircleView::Bind);
}

void RangeCircleView::Bind(RangeCircleView& view, Engine::FieldReader& fields) {
    fields.Read("fill", view.fill);
    fields.Read("line", view.line);
    fields.Read("angleSpeed", view.angleSpeed);
}

RangeCircleView& RangeCircleView::Create(Engine::GameObject* parent) {
    Engine::GameObject& object = Engine::Templates::Instantiate(prefabPath, parent);
    auto* view = object.GetComponent<RangeCircleView>();
    if (!view) {
        // Destroyed before the throw, so no half-made circle stays under the parent.
        Engine::GameObject::DestroyImmediate(&object);
        throw Engine::Error(std::string("Prefab ") + prefabPath + " has no RangeCircleView on its root");
    }
    return *view;
}

void RangeCircleView::Draw(float reach) {
    radius = reach;
    fillAngle = static_cast<float>(Engine::Random::Range(0, 360));
    if (fill) {
        // Scaled to the diameter: a reach of 3 gives 6 in x and z, while the height is kept.
        fill->SetLocalScale(glm::vec3(2.0f * reach, fill->localScale().y, 2.0f * reach));
    }
    if (line) {
        std::vector<glm::vec3> loop(points);
        for (int i = 0; i < points; ++i) {
            // The index serves as degrees, which closes the circle only while points is 360. Index
            // 0 lies at z = reach, index 90 at x = reach.
            const float angle = glm::radians(static_cast<float>(i));
            loop[static_cast<size_t>(i)] = glm::vec3(reach * std::sin(angle), 0.0f, reach * std::cos(angle));
        }
        line->loop = true;
        line->useWorldSpace = false;
        line->SetPositions(std::move(loop));
    }
}

void RangeCircleView::Update() {
    if (!fill) {
        return;
    }
    fillAngle += angleSpeed;
    fill->SetLocalEulerAngles(glm::vec3(0.0f, fillAngle, 0.0f));
}

}  // namespace Project
