#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Image.h"

namespace Engine {

// Loads resources by path relative to the asset root: "Data/TowerDataset" -> assets/Data/TowerDataset.json.
// Paths that would leave the root (absolute, or with "..") are refused as missing.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file behind a resource path with the given extension; none when the path is not allowed.
    static std::optional<std::filesystem::path> FileOf(std::string_view resourcePath,
                                                       std::string_view extension);
    static bool Exists(std::string_view resourcePath, std::string_view extension);

    // None when missing. Parsed documents are cached and shared.
    static std::optional<std::string> LoadText(std::string_view resourcePath,
                                               std::string_view extension = ".txt");
    // None when missing; a file that is not valid JSON throws Error naming the path and the fault.
    static std::shared_ptr<const nlohmann::ordered_json> LoadJson(std::string_view resourcePath);
    // None when missing or unreadable; the reason goes to the log once per path. Decoded afresh
    // each call and not cached, so the caller holds the only copy of the pixels.
    static std::optional<Image> LoadImage(std::string_view resourcePath);

    static void ClearCache();
};

}  // namespace Engine
