#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// An RGBA colour with float channels in [0, 1].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static Color Lerp(const Color& from, const Color& to, float t);
    static Color FromBytes(int red, int green, int blue, int alpha = 255);

    bool operator==(const Color&) const = default;
};

// Parses "#RGB", "#RRGGBB", "#RRGGBBAA" and the common colour names; none for anything else.
std::optional<Color> TryParseHtmlString(std::string_view text);
// "#RRGGBB" or "#RRGGBBAA" when alpha is not opaque.
std::string ToHtmlString(const Color& color);

}  // namespace Engine
