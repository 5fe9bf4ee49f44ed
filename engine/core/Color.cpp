/*
 * Converts colours between float channels and HTML-style text. Parsing goes by the first
 * character: without '#' the text is looked up as a name, with it the digit count picks the
 * layout. Writing rounds each channel to a byte, so a colour that was not on a byte step comes
 * back slightly changed.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

namespace Engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int ToByte(float channel) {
    // Clamping first keeps the result within 0..255, hence two hex digits; halves round up, so 0.5
    // gives 127.5 and then 128.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

constexpr std::array<std::pair<std::string_view, Color>, 12> namedColors{{
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 0.627f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"purple", {0.502f, 0, 0.502f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}},
    {"orange", {1, 0.647f, 0, 1}},
}};
}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // Outside 0..1 the result stays at the nearer end colour instead of running past it.
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color Color::FromBytes(int red, int green, int blue, int alpha) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

std::optional<Color> TryParseHtmlString(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.front() != '#') {
        // The table's names are lower case, so lowering a copy of the text makes the match ignore
        // case.
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const auto& [name, color] : namedColors) {
            if (name == lower) {
                return color;
            }
        }
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    // Checking every digit first means the helpers below never compute with HexDigit's -1.
    for (char c : hex) {
        if (HexDigit(c) < 0) {
            return std::nullopt;
        }
    }
    auto pair = [&](size_t i) { return HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]); };
    // Times 17 doubles the digit, as the short form means: 8 becomes 136 (0x88) and F becomes 255.
    auto single = [&](size_t i) { return HexDigit(hex[i]) * 17; };
    switch (hex.size()) {
        case 3:
            return Color::FromBytes(single(0), single(1), single(2));
        case 4:
            return Color::FromBytes(single(0), single(1), single(2), single(3));
        case 6:
            return Color::FromBytes(pair(0), pair(2), pair(4));
        case 8:
            return Color::FromBytes(pair(0), pair(2), pair(4), pair(6));
        // Any other length fails, including a lone "#", which leaves no digits.
        default:
            return std::nullopt;
    }
}

std::string ToHtmlString(const Color& color) {
    // Room for '#', eight digits and the terminating zero.
    char buffer[10];
    // Tests the rounded byte, not the float: an alpha of 0.999 rounds to 255 and takes the short
    // form.
    if (ToByte(color.a) == 255) {
        std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", ToByte(color.r), ToByte(color.g),
                      ToByte(color.b));
    } else {
        std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g),
                      ToByte(color.b), ToByte(color.a));
    }
    return buffer;
}

}  // namespace Engine
