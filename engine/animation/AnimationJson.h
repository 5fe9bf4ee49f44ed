#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/resources/Resources.h"

namespace Engine {

// Reads the fields of one object of an animation file; every fault throws Error "<where>: <fault>",
// so authors see the file and the place. Fields no one read are reported by RejectUnknown.
class AnimationJson {
public:
    AnimationJson(const nlohmann::ordered_json& object, std::string where);

    std::string String(const char* name, const std::string& fallback = {});
    float Number(const char* name, float fallback);
    bool Bool(const char* name, bool fallback);
    // A list, or null when absent.
    const nlohmann::ordered_json* List(const char* name);
    const nlohmann::ordered_json* Raw(const char* name);
    void RejectUnknown() const;

    static std::string Number(float value);

    // The parsed file at `resourcePath`, parsed again only when the document itself changed (a new
    // asset root). A missing file throws Error `notFound` + path.
    template <class T>
    using Cache = std::map<std::string,
                           std::pair<std::weak_ptr<const nlohmann::ordered_json>, std::shared_ptr<const T>>,
                           std::less<>>;
    template <class T>
    static std::shared_ptr<const T> LoadCached(Cache<T>& cache, std::string_view resourcePath,
                                               const char* notFound) {
        auto document = Resources::LoadJson(resourcePath);
        if (!document) {
            throw Error(notFound + std::string(resourcePath));
        }
        auto found = cache.find(resourcePath);
        if (found != cache.end() && found->second.first.lock() == document) {
            return found->second.second;
        }
        auto parsed = std::make_shared<const T>(T::Parse(*document, std::string(resourcePath)));
        cache.insert_or_assign(std::string(resourcePath), std::make_pair(std::weak_ptr(document), parsed));
        return parsed;
    }

private:
    const nlohmann::ordered_json* Field(const char* name, bool (nlohmann::ordered_json::*is)() const noexcept,
                                        const char* expected);

    const nlohmann::ordered_json& json;
    std::string place;
    std::set<std::string> read;
};

}  // namespace Engine
