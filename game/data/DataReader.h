#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/JsonValue.h"
#include "game/data/EnumText.h"
#include "game/data/ValidationReport.h"

namespace Project {

// Reads the fields of a data asset's records. Each problem names the asset, the record and the
// field; it goes to the report when one is given, otherwise the first problem throws Engine::Error.
// Absent fields keep their defaults; a field of the wrong type, or a number the field cannot hold,
// is a problem and also keeps its default.
class DataReader {
public:
    using Json = nlohmann::ordered_json;

    explicit DataReader(std::string assetPath, ValidationReport* report = nullptr);

    const std::string& AssetPath() const { return assetPath; }
    void Problem(const std::string& record, const std::string& message);

    bool Bool(const Json& object, const std::string& record, const char* field, bool fallback = false);
    int Int(const Json& object, const std::string& record, const char* field, int fallback = 0);
    float Float(const Json& object, const std::string& record, const char* field, float fallback = 0.0f);
    std::string String(const Json& object, const std::string& record, const char* field);
    std::vector<int> IntList(const Json& object, const std::string& record, const char* field);
    // The field when it is an array; null when it is absent (or not an array, which is a problem).
    const Json* Array(const Json& object, const std::string& record, const char* field);
    const Json* Object(const Json& object, const std::string& record, const char* field);
    // True when present; a missing field that the record cannot do without is a problem.
    bool Require(const Json& object, const std::string& record, const char* field);

    // Enumerations are written by member name (flag enumerations also "A|B") or by number.
    template <TextEnum T>
    T Enum(const Json& object, const std::string& record, const char* field, T fallback) {
        const Json* value = Field(object, record, field);
        return value ? EnumValue<T>(*value, record, field, fallback) : fallback;
    }

    // The kind a record describes. Missing or unknown, it comes back as no member (-1), so checks
    // can tell such a record from a real one.
    template <TextEnum T>
    T Key(const Json& object, const std::string& record, const char* field) {
        T none = static_cast<T>(-1);
        return Require(object, record, field) ? Enum(object, record, field, none) : none;
    }
    // How problems name a record: "towers_Cannon[3] Cannon_Damage2", or the position alone.
    template <TextEnum T>
    static std::string Where(const std::string& record, T key) {
        return EnumName(key) ? record + " " + EnumToString(key) : record;
    }

    template <TextEnum T>
    std::vector<T> EnumList(const Json& object, const std::string& record, const char* field) {
        std::vector<T> values;
        if (const Json* list = Array(object, record, field)) {
            for (const Json& item : *list) {
                std::optional<T> value = ParseEnumValue<T>(item);
                if (value) {
                    values.push_back(*value);
                } else {
                    UnknownEnum<T>(item, record, field);
                }
            }
        }
        return values;
    }

    template <TextEnum T>
    T EnumValue(const Json& value, const std::string& record, const char* field, T fallback) {
        std::optional<T> parsed = ParseEnumValue<T>(value);
        if (!parsed) {
            UnknownEnum<T>(value, record, field);
        }
        return parsed.value_or(fallback);
    }

private:
    const Json* Field(const Json& object, const std::string& record, const char* field);
    void WrongType(const std::string& record, const char* field, const char* expected);
    template <class T>
    T Number(const Json& value, const std::string& record, const char* field, T fallback);

    template <TextEnum T>
    static std::optional<T> ParseEnumValue(const Json& value) {
        if (value.is_string()) {
            return EnumParse<T>(value.get<std::string>());
        }
        const std::optional<std::int32_t> number = Engine::JsonValue::As<std::int32_t>(value);
        return number ? EnumFromNumber<T>(*number) : std::nullopt;
    }

    template <TextEnum T>
    void UnknownEnum(const Json& value, const std::string& record, const char* field) {
        Problem(record,
                std::string(field) + ": unknown " + std::string(EnumMembers<T>::type) + " " + value.dump());
    }

    std::string assetPath;
    ValidationReport* report;
};

}  // namespace Project
