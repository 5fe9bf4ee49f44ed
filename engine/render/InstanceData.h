#pragma once

#include <glm/glm.hpp>

namespace Engine {

// Per-object data of an instanced draw, laid out as the lit shader's instance attributes.
struct InstanceData {
    glm::mat4 model;
    glm::mat3 normal;
    glm::vec4 color;
    glm::vec4 params;  // the two baked pose rows shown and their blend (w unused)
};

}  // namespace Engine
