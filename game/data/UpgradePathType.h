#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The arrow from one upgrade-path node to its successors. Numbers and names are stored in data and saved
// records.
enum class UpgradePathType : std::int32_t {
    None = 0,
    ToOne = 1,
    ToTwo_SmallBranch = 2,
    ToTwo_BigBranch = 3,
};

template <>
struct EnumMembers<UpgradePathType> {
    static constexpr std::string_view type = "UpgradePathType";
    static constexpr std::array<EnumMember<UpgradePathType>, 4> list{{
        EnumMember<UpgradePathType>{UpgradePathType::None, "None"},
        EnumMember<UpgradePathType>{UpgradePathType::ToOne, "ToOne"},
        EnumMember<UpgradePathType>{UpgradePathType::ToTwo_SmallBranch, "ToTwo_SmallBranch"},
        EnumMember<UpgradePathType>{UpgradePathType::ToTwo_BigBranch, "ToTwo_BigBranch"},
    }};
};

}  // namespace Project
