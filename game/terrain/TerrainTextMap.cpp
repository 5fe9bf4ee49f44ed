/*
 * Translates between characters and RGBA pixels in both directions. Parse and Format share the
 * glyph table and WaypointColour, reached through ColourOf and SymbolOf, so a tile written by one
 * is read back by the other. Both flip the rows, since text starts at the top and the pixel buffer
 * at the bottom, and both throw at the first tile they cannot translate.
 */
#include "game/terrain/TerrainTextMap.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/core/Error.h"

namespace Project {

namespace {

using Rgba = std::array<uint8_t, 4>;

// Has to start with ';' and stay on one line, or Rows would take it for tiles. Changing the
// wording makes TerrainFolder::Check report maps that carry the old one.
constexpr std::string_view kLegend =
    "; ~ sea  . land  # route  S start  E end  F foundation  W wall  D decoration  "
    "0-9 a-z waypoints in order";

struct Glyph {
    char symbol;
    Rgba colour;
};

// The colours must fit the rules of TerrainPixel::Classify and differ from each other, as SymbolOf
// takes the first match. Land differs from sea only in alpha, which is what makes IsLand true for
// it.
constexpr std::array<Glyph, 8> kGlyphs{{
    {'~', {0, 0, 0, 255}},
    {'.', {0, 0, 0, 0}},
    {'#', {255, 255, 255, 255}},
    {'S', {255, 0, 0, 255}},
    {'E', {0, 0, 255, 255}},
    {'F', {0, 255, 0, 255}},
    {'W', {255, 0, 255, 255}},
    {'D', {255, 255, 0, 255}},
}};

// Green rises with the waypoint's place so the reader's order key rises with it.
Rgba WaypointColour(size_t index) {
    // The last of the 36 waypoints gets green 8 + 6 * 35 = 218, which fits a byte and stays under
    // the 0.9 limit for midpoints (218 / 255 = 0.85). Waypoints '0' and '1' get order keys 272 and
    // 278.
    return {255, static_cast<uint8_t>(8 + 6 * index), 8, 255};
}

std::optional<Rgba> ColourOf(char symbol) {
    for (const auto& glyph : kGlyphs) {
        if (glyph.symbol == symbol) {
            return glyph.colour;
        }
    }
    if (auto index = TerrainTextMap::kWaypoints.find(symbol); index != std::string_view::npos) {
        return WaypointColour(index);
    }
    return std::nullopt;
}

// Colours must match exactly, so a pixel one step off in a channel has no symbol.
std::optional<char> SymbolOf(const Rgba& colour) {
    for (const auto& glyph : kGlyphs) {
        if (glyph.colour == colour) {
            return glyph.symbol;
        }
    }
    for (size_t i = 0; i < TerrainTextMap::kWaypoints.size(); ++i) {
        if (WaypointColour(i) == colour) {
            return TerrainTextMap::kWaypoints[i];
        }
    }
    return std::nullopt;
}

// Comment lines are dropped but still counted, so errors name the line as an editor shows it.
// Blank lines stay as empty rows and fail the width test in Parse. The rows are views into the
// text, which must outlive them.
std::vector<std::pair<int, std::string_view>> Rows(std::string_view text) {
    std::vector<std::pair<int, std::string_view>> rows;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.starts_with(';')) {
            rows.emplace_back(lineNumber, line);
        }
    }
    return rows;
}

}  // namespace

Engine::Image TerrainTextMap::Parse(std::string_view text) {
    const auto rows = Rows(text);
    if (rows.empty() || rows.front().second.empty()) {
        throw Engine::Error("Terrain map has no tiles");
    }
    // The first row sets the width that the others must have.
    const int width = static_cast<int>(rows.front().second.size());
    const int height = static_cast<int>(rows.size());
    Engine::Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int r = 0; r < height; ++r) {
        const auto& [lineNumber, line] = rows[r];
        if (static_cast<int>(line.size()) != width) {
            throw Engine::Error("Terrain map line " + std::to_string(lineNumber) + " has " +
                                std::to_string(line.size()) + " tiles, expected " + std::to_string(width));
        }
        const int y = height - 1 - r;  // the top line is the image's top row
        for (int x = 0; x < width; ++x) {
            auto colour = ColourOf(line[x]);
            if (!colour) {
                throw Engine::Error("Terrain map line " + std::to_string(lineNumber) + ", column " +
                                    std::to_string(x + 1) + ": unknown tile '" + std::string(1, line[x]) +
                                    "'");
            }
            // Four bytes per pixel: in a map 5 wide and 3 high, the second tile of the top line
            // has y = 2 and starts at byte (2 * 5 + 1) * 4 = 44.
            std::copy(colour->begin(), colour->end(),
                      image.rgba.begin() + (static_cast<size_t>(y) * width + x) * 4);
        }
    }
    return image;
}

std::string TerrainTextMap::Format(const Engine::Image& image) {
    std::string text(kLegend);
    text += '\n';
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            const Rgba colour{p[0], p[1], p[2], p[3]};
            auto symbol = SymbolOf(colour);
            if (!symbol) {
                // Room for eight hex digits and the closing zero.
                char hex[10];
                std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", p[0], p[1], p[2], p[3]);
                throw Engine::Error("Terrain pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                    ") has colour #" + hex + ", which the text map cannot express");
            }
            text += *symbol;
        }
        text += '\n';
    }
    return text;
}

}  // namespace Project
