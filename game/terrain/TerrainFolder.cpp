/*
 * Keeps the text map and the PNG of each terrain in step, either by writing images from texts or
 * by comparing the two. Build and Check both walk the list from Names and treat one terrain at a
 * time, gathering problems as strings so that a bad terrain does not stop the rest. The text is
 * the source: Build writes images only, and Check writes nothing.
 */
#include "game/terrain/TerrainFolder.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/resources/Image.h"
#include "game/terrain/TerrainTextMap.h"

namespace Project {

namespace {

// Binary mode keeps line endings as they are, which matters because Check compares the text byte
// for byte. An empty file gives an empty string; nullopt means that it could not be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::vector<std::string> TerrainFolder::Names(const std::filesystem::path& folder) {
    // The set joins a.txt and a.png into the one name "a" and returns the names sorted.
    std::set<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto ext = entry.path().extension();
        if (ext == ".txt" || ext == ".png") {
            names.insert(entry.path().stem().string());
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> TerrainFolder::Build(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    for (const auto& name : Names(folder)) {
        const auto textFile = folder / (name + ".txt");
        auto text = ReadFile(textFile);
        if (!text) {
            continue;  // an image without a text map is left as it is
        }
        try {
            std::string error;
            if (!TerrainTextMap::Parse(*text).SavePng(folder / (name + ".png"), &error)) {
                problems.push_back(error);
            }
        } catch (const Engine::Error& e) {
            problems.push_back(textFile.string() + ": " + e.what());
        }
    }
    return problems;
}

std::vector<std::string> TerrainFolder::Check(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    for (const auto& name : Names(folder)) {
        const auto textFile = folder / (name + ".txt");
        const auto imageFile = folder / (name + ".png");
        auto text = ReadFile(textFile);
        std::string error;
        auto image = Engine::Image::LoadPng(imageFile, &error);
        if (!text) {
            problems.push_back(name + ": no text map " + textFile.string());
            continue;
        }
        if (!image) {
            problems.push_back(name + ": no image " + imageFile.string() + " (" + error + ")");
            continue;
        }
        try {
            const Engine::Image parsed = TerrainTextMap::Parse(*text);
            if (parsed.width != image->width || parsed.height != image->height ||
                parsed.rgba != image->rgba) {
                problems.push_back(name + ": the image differs from its text map");
            }
            // This direction is stricter than the pixels: a map with "\r\n" endings or an extra
            // comment line parses to the right image but still differs here, since Format writes
            // "\n" and its own legend.
            if (TerrainTextMap::Format(*image) != *text) {
                problems.push_back(name + ": the text map differs from the image written back as text");
            }
        } catch (const Engine::Error& e) {
            problems.push_back(name + ": " + e.what());
        }
    }
    return problems;
}

}  // namespace Project
