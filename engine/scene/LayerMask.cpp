/*
 * Translates layer names to numbers and back by scanning one fixed table, and folds several names
 * into a bit mask with one bit per layer number.
 */
#include "engine/scene/LayerMask.h"

#include <array>
#include <utility>

namespace Engine {

namespace {
constexpr std::array<std::pair<int, std::string_view>, 10> layerNames{{
    {Layers::Default, "Default"},
    {Layers::TransparentFX, "TransparentFX"},
    {Layers::IgnoreRaycast, "Ignore Raycast"},
    {Layers::Water, "Water"},
    {Layers::UI, "UI"},
    {Layers::ParticleCollider, "ParticleCollider"},
    {Layers::Ground, "Ground"},
    {Layers::Enemy, "Enemy"},
    {Layers::Wall, "Wall"},
    {Layers::Tower, "Tower"},
}};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, layerName] : layerNames) {
        if (layerName == name) {
            return layer;
        }
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    for (const auto& [number, layerName] : layerNames) {
        if (number == layer) {
            return layerName;
        }
    }
    return {};
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto name : names) {
        // An unknown name gives -1, which Bit() turns into 0, so it adds nothing to the mask.
        // "Ground" and "Wall" set bits 9 and 11: 0x200 | 0x800 = 0xA00.
        mask |= Bit(NameToLayer(name));
    }
    return mask;
}

}  // namespace Engine
