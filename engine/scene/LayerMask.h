#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

// Scene layers with fixed numbers. 8 collides with particles; 9 holds the board's ground sensors.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int ParticleCollider = 8;
inline constexpr int Ground = 9;
inline constexpr int Enemy = 10;
inline constexpr int Wall = 11;
inline constexpr int Tower = 12;
inline constexpr int Count = 32;
}  // namespace Layers

class LayerMask {
public:
    static constexpr uint32_t Everything = 0xFFFFFFFFu;

    // -1 for a name that is not a layer.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string_view LayerToName(int layer);
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t Bit(int layer) {
        return layer >= 0 && layer < Layers::Count ? 1u << layer : 0u;
    }
};

}  // namespace Engine
