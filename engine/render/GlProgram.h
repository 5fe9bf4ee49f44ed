#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

// A linked GL program with cached uniform locations. One that fails to build reports its name and
// the driver's log once and draws magenta instead.
class GlProgram {
public:
    // `header` is the version line and precision statements of the context; `defines` go after it,
    // then in the vertex stage `sharedVertex`, a part several programs begin with, then `vertex`.
    GlProgram(std::string name, const std::string& header, const std::string& defines, const char* vertex,
              const char* fragment, const char* sharedVertex = "");
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool ok() const { return built; }
    const std::string& name() const { return label; }
    void Use() const;
    int Location(const char* uniform);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, int value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    uint32_t Link(const std::string& header, const std::string& vertex, const std::string& fragment,
                  std::string& log);

    std::string label;
    uint32_t program = 0;
    bool built = false;
    // Looked up by the name as given, with no temporary string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> locations;
};

}  // namespace Engine
