#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace Engine {

Material::Material(std::string shaderName, Color tint) : shader(std::move(shaderName)), color(tint) {}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto found = floats.find(name);
    return found == floats.end() ? fallback : found->second;
}

glm::vec4 Material::GetVector(const std::string& name, const glm::vec4& fallback) const {
    auto found = vectors.find(name);
    return found == vectors.end() ? fallback : found->second;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (name == "_MainTex") {
        mainTexture = std::move(texture);
    } else {
        textures[name] = std::move(texture);
    }
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    if (name == "_MainTex") {
        return mainTexture;
    }
    auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

}  // namespace Engine
