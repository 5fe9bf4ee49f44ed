/*
 * Reads the typed fields of one component from a template's JSON. Each Read overload fetches its
 * value through Field, checks it and only then assigns, so an absent field keeps the caller's
 * default and a wrong one ends in WrongType, which throws. Field also records each requested name,
 * and UnreadFields compares that record with the JSON, so it is meaningful only after all reads
 * are done.
 */
#include "engine/resources/FieldReader.h"

#include <cmath>
#include <limits>

#include "engine/core/Error.h"
#include "engine/resources/Templates.h"

namespace Engine {

namespace {
// Numbers outside what the field holds are refused, never wrapped or cast out of range.
bool IsInt(const nlohmann::ordered_json& value) {
    // Must come first: is_number_integer is also true for unsigned values, and reading
    // 18446744073709551615 as int64_t would give -1 and pass the range check.
    if (value.is_number_unsigned()) {
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    }
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    }
    // Numbers written with a fraction end here, so 3.0 is refused even though it is whole.
    return false;
}

bool IsFloat(const nlohmann::ordered_json& value) {
    // Compared as double, before any narrowing: 1e39 is refused here, while integers such as 2 are
    // accepted as floats.
    return value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// N comes from the caller's array, and the JSON array must have exactly that length. On failure
// the output may be partly written, as [1, "a"] sets the first element, so callers pass local
// arrays and copy them on success.
template <int N>
bool ReadFloats(const nlohmann::ordered_json& value, float (&out)[N]) {
    if (!value.is_array() || value.size() != N) {
        return false;
    }
    for (int i = 0; i < N; ++i) {
        if (!IsFloat(value[i])) {
            return false;
        }
        out[i] = value[i].get<float>();
    }
    return true;
}
}  // namespace

FieldReader::FieldReader(const nlohmann::ordered_json& fields, TemplateBuild& builder,
                         std::string componentType)
    : json(fields), build(builder), type(std::move(componentType)) {}

const nlohmann::ordered_json* FieldReader::Field(const char* name) {
    // Recorded before the lookup, so a field given as null counts as read as well.
    read.insert(name);
    if (!json.is_object()) {
        return nullptr;
    }
    auto found = json.find(name);
    // An explicit null is treated like an absent field and leaves the default in place.
    return found == json.end() || found->is_null() ? nullptr : &*found;
}

// Unlike Field, this does not mark the name as read and returns true for a field that is null.
bool FieldReader::Has(const char* name) const {
    return json.is_object() && json.contains(name);
}

// Marks the field as read but checks no type; that is left to the caller, who gets null for an
// absent field.
const nlohmann::ordered_json* FieldReader::Raw(const char* name) {
    return Field(name);
}

// Throws on every call, so the assignments after the checks in the Read overloads run only with a
// valid value. The message names the template, component type and field.
void FieldReader::WrongType(const char* name, const char* expected) const {
    throw Error("Template " + build.sourcePath() + ": field " + type + "." + name + " must be " + expected);
}

void FieldReader::Read(const char* name, bool& out) {
    if (auto* value = Field(name)) {
        if (!value->is_boolean())
            WrongType(name, "true or false");
        out = value->get<bool>();
    }
}

void FieldReader::Read(const char* name, int& out) {
    if (auto* value = Field(name)) {
        if (!IsInt(*value))
            WrongType(name, "an integer that fits in 32 bits");
        out = value->get<int>();
    }
}

void FieldReader::Read(const char* name, float& out) {
    if (auto* value = Field(name)) {
        if (!IsFloat(*value))
            WrongType(name, "a number within ±3.4e38");
        out = value->get<float>();
    }
}

void FieldReader::Read(const char* name, std::string& out) {
    if (auto* value = Field(name)) {
        if (!value->is_string())
            WrongType(name, "a string");
        out = value->get<std::string>();
    }
}

void FieldReader::Read(const char* name, Color& out) {
    if (auto* value = Field(name)) {
        // A string that does not parse falls through to the array checks, fails both and reaches
        // WrongType.
        if (value->is_string()) {
            if (auto parsed = TryParseHtmlString(value->get<std::string>())) {
                out = *parsed;
                return;
            }
        }
        float channels[4];
        float rgb[3];
        // The lengths must match exactly, so four numbers give a colour with alpha and three give
        // an opaque one: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        if (ReadFloats(*value, channels)) {
            out = {channels[0], channels[1], channels[2], channels[3]};
        } else if (ReadFloats(*value, rgb)) {
            out = {rgb[0], rgb[1], rgb[2], 1.0f};
        } else {
            WrongType(name, "a colour \"#RRGGBB\"");
        }
    }
}

void FieldReader::Read(const char* name, glm::vec2& out) {
    if (auto* value = Field(name)) {
        float v[2];
        if (!ReadFloats(*value, v))
            WrongType(name, "[x, y]");
        out = {v[0], v[1]};
    }
}

void FieldReader::Read(const char* name, glm::vec3& out) {
    if (auto* value = Field(name)) {
        float v[3];
        if (!ReadFloats(*value, v))
            WrongType(name, "[x, y, z]");
        out = {v[0], v[1], v[2]};
    }
}

void FieldReader::Read(const char* name, glm::vec4& out) {
    if (auto* value = Field(name)) {
        float v[4];
        if (!ReadFloats(*value, v))
            WrongType(name, "[x, y, z, w]");
        out = {v[0], v[1], v[2], v[3]};
    }
}

template <class T, class IsKind>
void FieldReader::ReadList(const char* name, std::vector<T>& out, IsKind isKind, const char* expected) {
    if (auto* value = Field(name)) {
        if (!value->is_array())
            WrongType(name, expected);
        // The list replaces the caller's default instead of extending it, so an empty JSON array
        // empties it. If a later item has the wrong kind, the items before it are already in the
        // output when the error is thrown.
        out.clear();
        for (const auto& item : *value) {
            if (!isKind(item))
                WrongType(name, expected);
            out.push_back(item.template get<T>());
        }
    }
}

void FieldReader::Read(const char* name, std::vector<std::string>& out) {
    ReadList(
        name, out, [](const auto& item) { return item.is_string(); }, "a list of strings");
}

void FieldReader::Read(const char* name, std::vector<float>& out) {
    // Uses the same range checks as single fields, so one number too large for a float rejects the
    // whole list.
    ReadList(
        name, out, [](const auto& item) { return IsFloat(item); }, "a list of numbers");
}

void FieldReader::Read(const char* name, std::vector<int>& out) {
    ReadList(
        name, out, [](const auto& item) { return IsInt(item); }, "a list of integers");
}

// Passes the assignment on to the template build, labelled with component type and field. It
// neither looks at the JSON nor marks the name as read, so the caller has to fetch the path
// through a Read or Raw call for UnreadFields to leave the field out.
void FieldReader::Defer(const char* name, const std::string& path, std::function<bool(GameObject&)> assign) {
    build.Defer(type + "." + name, path, std::move(assign));
}

// Lists keys in the order they stand in the JSON, which ordered_json preserves. Fields that are
// not an object yield an empty list.
std::vector<std::string> FieldReader::UnreadFields() const {
    std::vector<std::string> unread;
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            if (!read.contains(key)) {
                unread.push_back(key);
            }
        }
    }
    return unread;
}

}  // namespace Engine
