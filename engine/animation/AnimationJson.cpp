/*
 * Looks up typed fields in one JSON object and remembers each name asked for, so that leftover
 * fields can be reported as mistakes. The typed readers go through Field, which returns null for
 * an absent field and throws for one of the wrong type. RejectUnknown has to run after the last
 * read, because a field not yet asked for counts as unknown.
 */
#include "engine/animation/AnimationJson.h"

#include <sstream>

namespace Engine {

using Json = nlohmann::ordered_json;

// Keeps a reference to `object`, which must outlive this reader; pointers returned by List and Raw
// point into it as well.
AnimationJson::AnimationJson(const Json& object, std::string where) : json(object), place(std::move(where)) {
    if (!json.is_object()) {
        throw Error(place + " must be a JSON object, not " + json.dump());
    }
}

const Json* AnimationJson::Field(const char* name, bool (Json::*is)() const noexcept, const char* expected) {
    // Recorded before the lookup, so asking for an optional field is enough to make it known.
    read.insert(name);
    const auto found = json.find(name);
    if (found == json.end()) {
        return nullptr;
    }
    if (!((*found).*is)()) {
        throw Error(place + ": \"" + name + "\" must be " + expected + ", not " + found->dump());
    }
    return &*found;
}

std::string AnimationJson::String(const char* name, const std::string& fallback) {
    const Json* value = Field(name, &Json::is_string, "a string");
    return value ? value->get<std::string>() : fallback;
}

float AnimationJson::Number(const char* name, float fallback) {
    const Json* value = Field(name, &Json::is_number, "a number");
    return value ? value->get<float>() : fallback;
}

bool AnimationJson::Bool(const char* name, bool fallback) {
    const Json* value = Field(name, &Json::is_boolean, "true or false");
    return value ? value->get<bool>() : fallback;
}

const Json* AnimationJson::List(const char* name) {
    return Field(name, &Json::is_array, "a list");
}

const Json* AnimationJson::Raw(const char* name) {
    read.insert(name);
    const auto found = json.find(name);
    return found == json.end() ? nullptr : &*found;
}

void AnimationJson::RejectUnknown() const {
    for (const auto& item : json.items()) {
        if (!read.contains(item.key())) {
            throw Error(place + ": unknown field \"" + item.key() + "\"");
        }
    }
}

// Stream formatting drops trailing zeros: 0.5 prints as "0.5", where std::to_string would give
// "0.500000".
std::string AnimationJson::Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace Engine
