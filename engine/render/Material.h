#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace Engine {

class Texture;

// How a surface is drawn: a built-in shader by name ("Standard" lit and shadowed, "Unlit",
// "VertexAnimation" playing a baked clip from "_PosTex", "_NormTex", "_Length" and "_DT"), a colour,
// a main texture and named properties. Copy a shared material before changing it for one object.
class Material {
public:
    explicit Material(std::string shaderName = "Standard", Color tint = Color::white());

    std::string shader;
    Color color;
    std::shared_ptr<Texture> mainTexture;  // null: plain white
    bool transparent = false;              // alpha blended, drawn after opaque objects, casts no shadow

    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return floats.contains(name); }
    void SetVector(const std::string& name, const glm::vec4& value) { vectors[name] = value; }
    glm::vec4 GetVector(const std::string& name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> vectors;
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

}  // namespace Engine
