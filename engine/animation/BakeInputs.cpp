/*
 * Fingerprints everything a bake is made from, so that a changed source gives a different digest.
 * Hash feeds one running Digest with the format, the settings and then the files, starting at the
 * template and the optional controller. AddFile and AddNamed call each other to follow names found
 * inside the JSON, sharing a `seen` set that lets a file count once.
 */
#include "engine/animation/BakeInputs.h"

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Error.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {

// Raised whenever the baker writes different files from the same sources.
constexpr const char* kFormat = "vertex-animation-bake 4";

// A running 64-bit FNV-1a hash; the order of the Add calls matters as much as their bytes.
class Digest {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            // The cast keeps bytes of 0x80 and above from being sign-extended into the upper bits.
            value = (value ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        }
        // A separator, so "ab" + "c" and "a" + "bc" differ.
        value = (value ^ 0xffu) * 0x100000001b3ull;
    }
    std::string Hex() const {
        // Sixteen hex digits and the terminator.
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
        return text;
    }

private:
    uint64_t value = 0xcbf29ce484222325ull;
};

void AddFile(const std::string& resourcePath, Digest& digest, std::set<std::string>& seen);

// Follows every template, controller and clip the document names.
void AddNamed(const nlohmann::ordered_json& json, Digest& digest, std::set<std::string>& seen) {
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            if (value.is_string() && (key == "template" || key == "controller" || key == "clip")) {
                AddFile(value.get<std::string>(), digest, seen);
            } else {
                AddNamed(value, digest, seen);
            }
        }
    } else if (json.is_array()) {
        for (const auto& value : json) {
            AddNamed(value, digest, seen);
        }
    }
}

// Adds a JSON resource and, depth first, what it names.
void AddFile(const std::string& resourcePath, Digest& digest, std::set<std::string>& seen) {
    // Inserted before the file is read, so files that name each other end the recursion.
    if (!seen.insert(resourcePath).second) {
        return;
    }
    const auto text = Resources::LoadText(resourcePath, ".json");
    if (!text) {
        throw Error("Bake input not found: " + resourcePath);
    }
    digest.Add(resourcePath);
    digest.Add(*text);
    // With exceptions off, malformed text parses to a discarded value that is neither object nor
    // array: nothing is followed, but its bytes are already in the digest.
    AddNamed(nlohmann::ordered_json::parse(*text, nullptr, false), digest, seen);
}

}  // namespace

std::string BakeInputs::Hash() const {
    Digest digest;
    std::set<std::string> seen;
    digest.Add(kFormat);
    digest.Add(std::to_string(framesPerSecond));
    digest.Add(coarse ? "coarse" : "full");
    AddFile(templatePath, digest, seen);
    if (!controllerPath.empty()) {
        AddFile(controllerPath, digest, seen);
    }
    return digest.Hex();
}

}  // namespace Engine
