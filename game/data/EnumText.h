#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Project {

template <typename T>
struct EnumMember {
    T value;
    std::string_view name;
};

// Specialised next to each enumeration: the enumeration's name `type` and its members
// `static constexpr std::array<EnumMember<T>, N> list`.
template <typename T>
struct EnumMembers;

template <typename T>
concept TextEnum = std::is_enum_v<T> && requires {
    EnumMembers<T>::list;
};

// Flag enumerations (members are powers of two) also read and write "A|B".
template <typename T>
struct IsFlagEnum : std::false_type {};

template <TextEnum T>
constexpr std::int32_t EnumNumber(T value) {
    return static_cast<std::int32_t>(value);
}

// The member's exact name, or none for a number that is no member.
template <TextEnum T>
constexpr std::optional<std::string_view> EnumName(T value) {
    for (const auto& member : EnumMembers<T>::list) {
        if (member.value == value) {
            return member.name;
        }
    }
    return std::nullopt;
}

// The member's name; a number that is no member comes out as its decimal digits.
template <TextEnum T>
std::string EnumToString(T value) {
    if (auto name = EnumName(value)) {
        return std::string(*name);
    }
    if constexpr (IsFlagEnum<T>::value) {
        std::string text;
        std::int32_t rest = EnumNumber(value);
        for (const auto& member : EnumMembers<T>::list) {
            std::int32_t bit = EnumNumber(member.value);
            if ((rest & bit) == bit && bit != 0) {
                if (!text.empty()) {
                    text.push_back('|');
                }
                text.append(member.name);
                rest &= ~bit;
            }
        }
        if (rest == 0 && !text.empty()) {
            return text;
        }
    }
    return std::to_string(EnumNumber(value));
}

// The member with exactly this name (case-sensitive).
template <TextEnum T>
constexpr std::optional<T> EnumFromName(std::string_view name) {
    for (const auto& member : EnumMembers<T>::list) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

// The member with this number; for flag enumerations any or-combination of members.
template <TextEnum T>
constexpr std::optional<T> EnumFromNumber(std::int32_t number) {
    std::int32_t rest = number;
    for (const auto& member : EnumMembers<T>::list) {
        if (EnumNumber(member.value) == number) {
            return member.value;
        }
        rest &= ~EnumNumber(member.value);
    }
    if (IsFlagEnum<T>::value && rest == 0 && number != 0) {
        return static_cast<T>(number);
    }
    return std::nullopt;
}

// Text as found in data: a member name, a decimal number, or for flag enumerations "A|B".
template <TextEnum T>
std::optional<T> EnumParse(std::string_view text) {
    if (auto byName = EnumFromName<T>(text)) {
        return byName;
    }
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
        return EnumFromNumber<T>(number);
    }
    if constexpr (IsFlagEnum<T>::value) {
        if (text.find('|') == std::string_view::npos) {
            return std::nullopt;
        }
        std::int32_t bits = 0;
        while (!text.empty()) {
            size_t bar = text.find('|');
            auto part = EnumFromName<T>(text.substr(0, bar));
            if (!part) {
                return std::nullopt;
            }
            bits |= EnumNumber(*part);
            text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
        }
        return static_cast<T>(bits);
    }
    return std::nullopt;
}

template <TextEnum T>
requires IsFlagEnum<T>::value constexpr T operator|(T left, T right) {
    return static_cast<T>(EnumNumber(left) | EnumNumber(right));
}

template <TextEnum T>
requires IsFlagEnum<T>::value constexpr T operator&(T left, T right) {
    return static_cast<T>(EnumNumber(left) & EnumNumber(right));
}

// True when every bit of `flag` is set in `value`.
template <TextEnum T>
requires IsFlagEnum<T>::value constexpr bool HasFlag(T value, T flag) {
    return (EnumNumber(value) & EnumNumber(flag)) == EnumNumber(flag);
}

}  // namespace Project
