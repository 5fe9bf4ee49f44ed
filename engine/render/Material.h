#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace Engine {

class Texture;

// How a surface is drawn: a built-in shader by name ("Standard" lit and shadowed, "Unlit",
// "VertexAnimation" playing a baked clip from "_PosTex", "_NormTex", "_Length" and "_DT", on the
// rows "_FirstRow" to "_FirstRow" + "_Rows" - 1 (all rows when "_Rows" is 0), held on its last
// frame once played when "_Hold" is 1, stopped at the phase "_DT" when "_Length" is negative), a
// colour, a main texture and named properties. Copy a shared material before changing it for one
// object.
class Material {
public:
    explicit Material(std::string shaderName = "Standard", Color tint = Color::white());

    std::string shader;
    Color color;
    std::shared_ptr<Texture> mainTexture;  // null: plain white
    bool transparent = false;              // alpha blended, drawn after opaque objects, casts no shadow

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const { return floats.contains(name); }
    void SetVector(std::string_view name, const glm::vec4& value);
    glm::vec4 GetVector(std::string_view name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    // Raised by every Set call, so the draw queue re-reads the named properties only after a change.
    uint32_t revision() const { return revisionValue; }

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, glm::vec4, std::less<>> vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    uint32_t revisionValue = 0;
};

}  // namespace Engine
