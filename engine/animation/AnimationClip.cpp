/*
 * Turns a JSON clip into curves of keys and answers what value a curve has at a given time. Parse
 * checks everything up front: every curve gets at least one key, key times rise strictly from zero
 * or later, and no key lies past the clip's length. Curve::Sample depends on those rules and
 * doesn't check them again. A player first maps its running time into the clip with Wrap, then
 * samples each curve at the result.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/AnimationJson.h"
#include "engine/core/Error.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// Maps the JSON field names to properties. Parse walks it in this order, so one JSON entry with
// several fields yields its curves as position, rotation, scale, whatever their order in the file.
constexpr struct {
    const char* field;
    AnimationClip::Property property;
} properties[] = {{"position", AnimationClip::Property::Position},
                  {"rotation", AnimationClip::Property::Rotation},
                  {"scale", AnimationClip::Property::Scale}};

std::vector<AnimationClip::Key> ReadKeys(const Json& list, const std::string& where) {
    if (!list.is_array() || list.empty()) {
        throw Error(where + " must be a non-empty list of [time, x, y, z]");
    }
    std::vector<AnimationClip::Key> keys;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& key = list[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!key.is_array() || key.size() != 4 ||
            !std::all_of(key.begin(), key.end(), [](const Json& v) { return v.is_number(); })) {
            throw Error(at + " must be [time, x, y, z], not " + key.dump());
        }
        // Times are narrowed to float before they are compared, so two times that differ only
        // beyond float precision count as equal and are rejected below.
        const AnimationClip::Key read{key[0].get<float>(),
                                      {key[1].get<float>(), key[2].get<float>(), key[3].get<float>()}};
        if (read.time < 0) {
            throw Error(at + " has a negative time");
        }
        // Equal times are refused too: Sample divides by the gap between two neighbouring keys.
        if (!keys.empty() && read.time <= keys.back().time) {
            throw Error(at + " must come after the key before it (time " + AnimationJson::Number(read.time) +
                        " after " + AnimationJson::Number(keys.back().time) + ")");
        }
        keys.push_back(read);
    }
    return keys;
}

}  // namespace

glm::vec3 AnimationClip::Curve::Sample(float time) const {
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // Finds the first key later than `time`. The two early returns guarantee that it exists and
    // has a key before it, so both accesses below are in range.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    return glm::mix(a.value, b.value, (time - a.time) / (b.time - a.time));
}

float AnimationClip::Wrap(float time) const {
    if (length <= 0) {
        return 0;
    }
    if (!loop) {
        return std::clamp(time, 0.0f, length);
    }
    // fmod keeps the sign of its first argument, so backward play needs the shift: with length 1,
    // -0.25 becomes 0.75. A time equal to the length wraps to 0.
    const float wrapped = std::fmod(time, length);
    return wrapped < 0 ? wrapped + length : wrapped;
}

AnimationClip AnimationClip::Parse(const Json& json, const std::string& source) {
    if (!json.is_object()) {
        throw Error(source + ": a clip must be a JSON object");
    }
    AnimationJson fields(json, source);
    AnimationClip clip;
    clip.name = fields.String("name");
    clip.loop = fields.Bool("loop", false);
    clip.additive = fields.Bool("additive", false);
    const Json* list = fields.List("curves");
    if (!list || list->empty()) {
        throw Error(source + ": \"curves\" must be a non-empty list");
    }
    float lastKey = 0;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = source + ": curves[" + std::to_string(i) + "]";
        AnimationJson curve((*list)[i], at);
        const std::string path = curve.String("path");
        bool any = false;
        for (const auto& [field, property] : properties) {
            // Raw skips the type check because ReadKeys makes its own, and it still marks the
            // field as known for RejectUnknown.
            if (const Json* keys = curve.Raw(field)) {
                clip.curves.push_back({path, property, ReadKeys(*keys, at + "." + field)});
                lastKey = std::max(lastKey, clip.curves.back().keys.back().time);
                any = true;
            }
        }
        if (!any) {
            throw Error(at + " animates nothing (give \"position\", \"rotation\" or \"scale\")");
        }
        curve.RejectUnknown();
    }
    // Must follow the loop, since the default is the latest key time over all curves.
    clip.length = fields.Number("length", lastKey);
    if (clip.length < 0) {
        throw Error(source + ": \"length\" must not be negative");
    }
    if (lastKey > clip.length) {
        throw Error(source + ": a key at " + AnimationJson::Number(lastKey) +
                    " s lies past the clip's length " + AnimationJson::Number(clip.length) + " s");
    }
    fields.RejectUnknown();
    if (clip.name.empty()) {
        // "Enemy/Walk" gives "Walk". Without a slash, npos + 1 wraps to 0 and the whole source is
        // kept.
        clip.name = source.substr(source.find_last_of('/') + 1);
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view resourcePath) {
    static AnimationJson::Cache<AnimationClip> cache;
    return AnimationJson::LoadCached<AnimationClip>(cache, resourcePath, "Animation clip not found: ");
}

}  // namespace Engine
