#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace Project {

// Lenient reading shared by the saved records: absent keys keep the defaults, unknown keys are
// ignored, and a value of the wrong type throws so the caller can treat the text as unreadable.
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
            Assign(*it, field);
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
    static void Assign(const Json& value, T& field) {
        if constexpr (requires { T::FromJson(value); }) {
            field = T::FromJson(value);
        } else {
            value.get_to(field);
        }
    }

    template <class T>
    static void Assign(const Json& value, std::vector<T>& field) {
        if constexpr (requires { T::FromJson(value); }) {
            if (!value.is_array()) {
                throw std::invalid_argument("expected a JSON array");
            }
            field.clear();
            for (const auto& item : value) {
                field.push_back(T::FromJson(item));
            }
        } else {
            value.get_to(field);
        }
    }
};

}  // namespace Project
