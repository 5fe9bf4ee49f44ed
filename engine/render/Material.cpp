/*
 * Stores a material's named floats, vectors and textures, each in its own map, and raises one
 * revision counter on every Set call. Lookups take a string_view straight into the maps, whose
 * transparent comparison needs no temporary string; a string is built only when a name is first
 * stored.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace Engine {

Material::Material(std::string shaderName, Color tint) : shader(std::move(shaderName)), color(tint) {}

void Material::SetFloat(std::string_view name, float value) {
    auto found = floats.find(name);
    if (found == floats.end()) {
        floats.emplace(std::string(name), value);
    } else {
        found->second = value;
    }
    ++revisionValue;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto found = floats.find(name);
    // A name never set gives the fallback without being stored, so HasFloat stays false for it.
    return found == floats.end() ? fallback : found->second;
}

void Material::SetVector(std::string_view name, const glm::vec4& value) {
    auto found = vectors.find(name);
    if (found == vectors.end()) {
        vectors.emplace(std::string(name), value);
    } else {
        found->second = value;
    }
    ++revisionValue;
}

glm::vec4 Material::GetVector(std::string_view name, const glm::vec4& fallback) const {
    auto found = vectors.find(name);
    return found == vectors.end() ? fallback : found->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // Raised before the branch, so the early return for the main texture counts as a change too.
    ++revisionValue;
    if (name == "_MainTex") {
        mainTexture = std::move(texture);
        return;
    }
    auto found = textures.find(name);
    if (found == textures.end()) {
        textures.emplace(std::string(name), std::move(texture));
    } else {
        found->second = std::move(texture);
    }
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    // The main texture lives in its public field, not the map, so both ways of reading it agree.
    if (name == "_MainTex") {
        return mainTexture;
    }
    auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

}  // namespace Engine
