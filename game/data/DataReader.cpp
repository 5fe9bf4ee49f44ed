/*
 * Turns JSON fields into plain values and gives every failure one route out. The typed readers
 * look a field up through Field, test its type and fall back to a default; whatever goes wrong
 * ends in Problem, which either adds to the report or throws. With a report, reading therefore
 * continues after a bad field, so callers must expect defaults in the result.
 */
#include "game/data/DataReader.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/JsonValue.h"

namespace Project {

// The report is not owned and must outlive the reader; null selects throwing.
DataReader::DataReader(std::string path, ValidationReport* problems)
    : assetPath(std::move(path)), report(problems) {}

void DataReader::Problem(const std::string& record, const std::string& message) {
    if (report) {
        report->Problem(assetPath, record, message);
        return;
    }
    // A report of one problem words the error, so the thrown text matches what a report would
    // hold.
    ValidationReport single;
    single.Problem(assetPath, record, message);
    throw Engine::Error(single.Problems().front());
}

// Null means absent or not an object, and only the second is a problem. The pointer leads into the
// caller's document and is valid only as long as that is.
const DataReader::Json* DataReader::Field(const Json& object, const std::string& record, const char* field) {
    if (!object.is_object()) {
        Problem(record, "expected an object");
        return nullptr;
    }
    auto found = object.find(field);
    return found == object.end() ? nullptr : &*found;
}

void DataReader::WrongType(const std::string& record, const char* field, const char* expected) {
    Problem(record, std::string(field) + ": expected " + expected);
}

template <class T>
T DataReader::Number(const Json& value, const std::string& record, const char* field, T fallback) {
    const std::optional<T> number = Engine::JsonValue::As<T>(value);
    if (!number) {
        Problem(record, std::string(field) + ": " + Engine::JsonValue::Mismatch<T>(value));
    }
    return number.value_or(fallback);
}

// Tests presence only: a field holding JSON null passes here and is left to the typed readers.
bool DataReader::Require(const Json& object, const std::string& record, const char* field) {
    if (Field(object, record, field)) {
        return true;
    }
    Problem(record, std::string(field) + ": missing");
    return false;
}

bool DataReader::Bool(const Json& object, const std::string& record, const char* field, bool fallback) {
    const Json* value = Field(object, record, field);
    if (!value) {
        return fallback;
    }
    // No conversion: 1 or the text "true" is a problem.
    if (!value->is_boolean()) {
        WrongType(record, field, "true or false");
        return fallback;
    }
    return value->get<bool>();
}

int DataReader::Int(const Json& object, const std::string& record, const char* field, int fallback) {
    const Json* value = Field(object, record, field);
    if (!value) {
        return fallback;
    }
    return Number(*value, record, field, fallback);
}

float DataReader::Float(const Json& object, const std::string& record, const char* field, float fallback) {
    const Json* value = Field(object, record, field);
    if (!value) {
        return fallback;
    }
    return Number(*value, record, field, fallback);
}

std::string DataReader::String(const Json& object, const std::string& record, const char* field) {
    const Json* value = Field(object, record, field);
    if (!value) {
        return {};
    }
    if (!value->is_string()) {
        WrongType(record, field, "a text");
        return {};
    }
    return value->get<std::string>();
}

std::vector<int> DataReader::IntList(const Json& object, const std::string& record, const char* field) {
    std::vector<int> values;
    if (const Json* list = Array(object, record, field)) {
        for (const Json& item : *list) {
            // An item that is no fitting number becomes 0 and keeps its place, whereas EnumList
            // drops unknown items.
            values.push_back(Number(item, record, field, 0));
        }
    }
    return values;
}

// An empty list comes back as a pointer, not null, so callers can tell it from an absent one.
const DataReader::Json* DataReader::Array(const Json& object, const std::string& record, const char* field) {
    const Json* value = Field(object, record, field);
    if (value && !value->is_array()) {
        WrongType(record, field, "a list");
        return nullptr;
    }
    return value;
}

const DataReader::Json* DataReader::Object(const Json& object, const std::string& record, const char* field) {
    const Json* value = Field(object, record, field);
    if (value && !value->is_object()) {
        WrongType(record, field, "an object");
        return nullptr;
    }
    return value;
}

}  // namespace Project
