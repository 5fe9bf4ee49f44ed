/*
 * Maps resource paths to files under one asset root and loads them as text, JSON or images. The
 * loaders go through FileOf, which confines the path to the root and adds a missing extension.
 * Parsed JSON stays in a cache and is handed out as shared constant documents, while text and
 * images are read again on each call. The root, the cache and the record of reported images are
 * process-wide statics.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = ZENKEL_ASSETS_DIR;
    return root;
}

// The transparent comparison lets a string_view be looked up without building a string first.
std::map<std::string, std::shared_ptr<const nlohmann::ordered_json>, std::less<>>& JsonCache() {
    static std::map<std::string, std::shared_ptr<const nlohmann::ordered_json>, std::less<>> cache;
    return cache;
}

// Images whose failure has been logged.
std::set<std::string, std::less<>>& ReportedImages() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}
}  // namespace

// The cache is keyed by relative path, so entries from the old root would otherwise answer for the
// new one. Documents that callers still hold stay alive.
void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
    ClearCache();
}

const std::filesystem::path& Resources::Root() {
    return RootPath();
}

std::optional<std::filesystem::path> Resources::FileOf(std::string_view resourcePath,
                                                       std::string_view extension) {
    std::filesystem::path relative{std::string(resourcePath)};
    if (resourcePath.empty() || relative.is_absolute()) {
        return std::nullopt;
    }
    // Judged on the text of the path alone: "a/../b" is refused although it would stay inside the
    // root.
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    std::filesystem::path file = RootPath() / relative;
    // The extension is appended, not swapped: with ".json", "Data/A.v2" becomes "Data/A.v2.json"
    // and "Data/A.json" stays as it is.
    if (!extension.empty() && file.extension() != extension) {
        file += std::string(extension);
    }
    return file;
}

bool Resources::Exists(std::string_view resourcePath, std::string_view extension) {
    auto file = FileOf(resourcePath, extension);
    std::error_code ec;
    // A file system error counts as not existing, and so does a directory.
    return file && std::filesystem::is_regular_file(*file, ec);
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath, std::string_view extension) {
    auto file = FileOf(resourcePath, extension);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an empty string, not none.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<const nlohmann::ordered_json> Resources::LoadJson(std::string_view resourcePath) {
    auto& cache = JsonCache();
    if (auto found = cache.find(resourcePath); found != cache.end()) {
        return found->second;
    }
    auto text = LoadText(resourcePath, ".json");
    if (!text) {
        return nullptr;
    }
    nlohmann::ordered_json parsed;
    try {
        parsed = nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        throw Error("Invalid JSON in " + std::string(resourcePath) + ": " + e.what());
    }
    auto shared = std::make_shared<const nlohmann::ordered_json>(std::move(parsed));
    // Only a successful parse is cached, so a missing or invalid file is tried again on the next
    // call.
    cache.emplace(std::string(resourcePath), shared);
    return shared;
}

std::optional<Image> Resources::LoadImage(std::string_view resourcePath) {
    auto file = FileOf(resourcePath, ".png");
    if (!file) {
        return std::nullopt;
    }
    std::string error;
    auto image = Image::LoadPng(*file, &error);
    // The insertion succeeds only for a path not yet reported, which keeps a repeated failure from
    // filling the log.
    if (!image && ReportedImages().emplace(resourcePath).second) {
        Log::Warning("Cannot load image " + std::string(resourcePath) + ": " + error);
    }
    return image;
}

void Resources::ClearCache() {
    JsonCache().clear();
    ReportedImages().clear();
}

}  // namespace Engine
