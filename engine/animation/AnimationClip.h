#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Keyframed local poses of an object's children, read from JSON under assets/:
//   { "name": "Walk", "length": 1, "loop": true,
//     "curves": [ { "path": "Body/LeftLeg", "rotation": [[0, 20, 0, 0], [0.5, -20, 0, 0], [1, 20, 0, 0]] } ]
//     }
// Each key is [time, x, y, z]; "position", "rotation" (Euler degrees) and "scale" interpolate
// linearly. "path" is relative to the animated object ("" is the object itself). "length"
// defaults to the last key's time. An "additive" clip keys changes to each child's rest pose
// (positions added, rotations turned after the rest one, scales multiplied), so one clip moves
// figures whose parts sit in different places alike.
class AnimationClip {
public:
    enum class Property { Position, Rotation, Scale };
    struct Key {
        float time = 0;
        glm::vec3 value{0.0f};
    };
    struct Curve {
        std::string path;
        Property property = Property::Position;
        std::vector<Key> keys;  // times ascending, at least one

        glm::vec3 Sample(float time) const;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    bool additive = false;
    std::vector<Curve> curves;

    // Clip time of `time` seconds of play: wrapped when looping, else held at the ends.
    float Wrap(float time) const;

    // Parses a clip; `source` names it in every error (Error "<source>: <fault>").
    static AnimationClip Parse(const nlohmann::ordered_json& json, const std::string& source);
    // Loads and caches by resource path; a missing file throws Error "Animation clip not found: " + path.
    static std::shared_ptr<const AnimationClip> Load(std::string_view resourcePath);
};

}  // namespace Engine
