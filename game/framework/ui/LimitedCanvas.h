#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

// Letterboxes a screen on windows beyond an aspect ratio: black veils cover the excess height
// (top and bottom) or width (left and right).
class LimitedCanvas : public Engine::Component {
public:
    float maxAspectRatio = 2.0555556f;  // 18.5 : 9
    Engine::Ref<Engine::RectTransform> canvasRect;
    Engine::Ref<Engine::RectTransform> containerRect;
    std::vector<Engine::Ref<Engine::RectTransform>> veilVRects;  // top, bottom
    std::vector<Engine::Ref<Engine::RectTransform>> veilHRects;  // left, right

    void SetMaxAspectRatio(float ratio) { maxAspectRatio = ratio; }
    Engine::RectTransform& CreateVeil(const std::string& veilName, glm::vec2 anchoredPosition,
                                      glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot);

    void Awake() override;
    void Update() override;

    static void Bind(LimitedCanvas& canvas, Engine::FieldReader& fields);
};

}  // namespace Orvane::Core
