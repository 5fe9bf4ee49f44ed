#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/JsonValue.h"

namespace Project {

// Lenient about keys, strict about values: absent keys keep the defaults and unknown keys are
// ignored, but a value of the wrong type or one its field cannot hold throws, so the caller treats
// the text as unreadable rather than loading a wrong number.
class RecordJson {
public:
    using Json = nlohmann::ordered_json;

    static void RequireObject(const Json& json, const char* record) {
        if (!json.is_object()) {
            throw std::invalid_argument(std::string(record) + " is not a JSON object");
        }
    }

    template <class T>
    static void Read(const Json& json, const char* key, T& field) {
        auto it = json.find(key);
        if (it != json.end()) {
            Assign(*it, key, field);
        }
    }

    template <class T>
    static Json WriteList(const std::vector<T>& items) {
        Json list = Json::array();
        for (const auto& item : items) {
            list.push_back(item.ToJson());
        }
        return list;
    }

private:
    template <class T>
    static void Assign(const Json& value, const char* key, T& field) {
        if constexpr (requires { T::FromJson(value); }) {
            field = T::FromJson(value);
        } else {
            auto read = Engine::JsonValue::As<T>(value);
            if (!read) {
                throw std::invalid_argument(std::string(key) + ": " + Engine::JsonValue::Mismatch<T>(value));
            }
            field = *read;
        }
    }

    template <class T>
    static void Assign(const Json& value, const char* key, std::vector<T>& field) {
        if (!value.is_array()) {
            throw std::invalid_argument(std::string(key) + ": expected a JSON array");
        }
        std::vector<T> items(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            Assign(value[i], key, items[i]);
        }
        field = std::move(items);
    }
};

}  // namespace Project
