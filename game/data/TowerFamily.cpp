/*
 * Derives family and level from the text of a kind's enum name, so renaming an enumerator changes
 * both results.
 */
#include "game/data/TowerFamily.h"

namespace Project {

std::string_view TowerFamilyName(TowerKind kind) {
    auto name = EnumName(kind);
    if (!name) {
        return {};
    }
    // Without an underscore find gives npos, and substr then keeps the whole name.
    return name->substr(0, name->find('_'));
}

std::optional<TowerBasicKind> TowerBasicKindOf(TowerKind kind) {
    return EnumFromName<TowerBasicKind>(TowerFamilyName(kind));
}

int TowerLevelOf(TowerKind kind) {
    auto name = EnumName(kind);
    if (!name || name->find('_') == std::string_view::npos || name->empty()) {
        return 0;
    }
    char last = name->back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

}  // namespace Project
