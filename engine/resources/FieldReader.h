#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Engine {

class TemplateBuild;

// Hands a component its serialized fields by name. Absent fields keep their defaults; a field of
// the wrong type, or a "#path" reference that does not resolve, throws Error naming both.
class FieldReader {
public:
    FieldReader(const nlohmann::ordered_json& fields, TemplateBuild& build, std::string componentType);

    void Read(const char* name, bool& out);
    void Read(const char* name, int& out);
    void Read(const char* name, float& out);
    void Read(const char* name, std::string& out);
    void Read(const char* name, Color& out);
    void Read(const char* name, glm::vec2& out);
    void Read(const char* name, glm::vec3& out);
    void Read(const char* name, glm::vec4& out);
    void Read(const char* name, std::vector<std::string>& out);
    void Read(const char* name, std::vector<float>& out);
    void Read(const char* name, std::vector<int>& out);

    // Enumerations stored as numbers.
    template <class E>
    requires std::is_enum_v<E>
    void Read(const char* name, E& out) {
        int number = static_cast<int>(out);
        Read(name, number);
        out = static_cast<E>(number);
    }

    // A reference to another object of the same template, "#Child/Grandchild" ("#" is the root),
    // resolved once the whole tree exists.
    template <class T>
    void Read(const char* name, Ref<T>& out) {
        std::string path;
        Read(name, path);
        if (!path.empty()) {
            Defer(name, path, [&out](GameObject& target) {
                T* found = Lookup<T>(target);
                out = found;
                return found != nullptr;
            });
        }
    }
    template <class T>
    void Read(const char* name, std::vector<Ref<T>>& out) {
        std::vector<std::string> paths;
        Read(name, paths);
        out.assign(paths.size(), Ref<T>());
        for (size_t i = 0; i < paths.size(); ++i) {
            Defer(name, paths[i], [&out, i](GameObject& target) {
                T* found = Lookup<T>(target);
                out[i] = found;
                return found != nullptr;
            });
        }
    }

    bool Has(const char* name) const;
    const nlohmann::ordered_json* Raw(const char* name);
    // Fields present in the JSON that no Read asked for (reported as warnings by the builder).
    std::vector<std::string> UnreadFields() const;

private:
    template <class T>
    static T* Lookup(GameObject& target) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return &target;
        } else if constexpr (std::is_same_v<T, Transform>) {
            return &target.transform();
        } else {
            return target.GetComponent<T>();
        }
    }

    const nlohmann::ordered_json* Field(const char* name);
    template <class T, class IsKind>
    void ReadList(const char* name, std::vector<T>& out, IsKind isKind, const char* expected);
    [[noreturn]] void WrongType(const char* name, const char* expected) const;
    void Defer(const char* name, const std::string& path, std::function<bool(GameObject&)> assign);

    const nlohmann::ordered_json& json;
    TemplateBuild& build;
    std::string type;
    std::set<std::string> read{"type"};
};

}  // namespace Engine
