#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

namespace Engine {

// Strict reading of one JSON value into a field of type T: no value of another type is converted
// (`true` is not 1, 2.7 is not a whole number) and a number the field cannot hold is refused instead
// of wrapping or overflowing. Saved records and data assets read every number through it.
class JsonValue {
public:
    template <class T, class Json>
    static std::optional<T> As(const Json& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value.is_boolean() ? std::optional<T>(value.template get<bool>()) : std::nullopt;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value.is_string() ? std::optional<T>(value.template get<std::string>()) : std::nullopt;
        } else if constexpr (std::is_integral_v<T>) {
            return Whole<T>(value);
        } else {
            static_assert(std::is_floating_point_v<T>, "JsonValue reads bools, texts and numbers");
            return Real<T>(value);
        }
    }

    // What a field of type T holds, for messages: "a whole number from -2147483648 to 2147483647".
    template <class T>
    static std::string Expected() {
        if constexpr (std::is_same_v<T, bool>) {
            return "true or false";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "a text";
        } else if constexpr (std::is_integral_v<T>) {
            return "a whole number from " + std::to_string(std::numeric_limits<T>::lowest()) + " to " +
                   std::to_string(std::numeric_limits<T>::max());
        } else {
            std::ostringstream text;
            text << "a number from " << std::numeric_limits<T>::lowest() << " to "
                 << std::numeric_limits<T>::max();
            return text.str();
        }
    }

    // Why `value` cannot be read into a field of type T: "expected a text, found 5".
    template <class T, class Json>
    static std::string Mismatch(const Json& value) {
        return "expected " + Expected<T>() + ", found " + value.dump();
    }

private:
    template <class T, class Json>
    static std::optional<T> Whole(const Json& value) {
        if (value.is_number_unsigned()) {
            const auto number = value.template get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return std::nullopt;
            }
            return static_cast<T>(number);
        }
        if (!value.is_number_integer()) {
            return std::nullopt;
        }
        const auto number = value.template get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (number < static_cast<std::int64_t>(std::numeric_limits<T>::lowest()) ||
                number > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                return std::nullopt;
            }
        } else if (number < 0 || static_cast<std::uint64_t>(number) > std::numeric_limits<T>::max()) {
            return std::nullopt;
        }
        return static_cast<T>(number);
    }

    template <class T, class Json>
    static std::optional<T> Real(const Json& value) {
        if (!value.is_number()) {
            return std::nullopt;
        }
        const double number = value.template get<double>();
        if (!std::isfinite(number) ||
            std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            return std::nullopt;
        }
        return static_cast<T>(number);
    }
};

}  // namespace Engine
