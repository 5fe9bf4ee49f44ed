/*
 * Turns the words of a player command into typed calls on the battle's tower and skill managers.
 * Each handler checks the argument count, parses tiles and kinds, and answers a malformed request
 * with a refusal that explains the expected form. Rules of play, such as cost or stock, are left
 * to the manager that is called, whose result is passed back unchanged.
 */
#include "game/battle/TowerCommands.h"

#include <charconv>
#include <optional>

#include "game/battle/BattleCommands.h"
#include "game/battle/GameView.h"
#include "game/data/EnumText.h"
#include "game/data/SkillKind.h"
#include "game/data/TowerKind.h"

namespace Project {

namespace {
using Arguments = BattleCommands::Arguments;

// The whole text must be a number: "12a" stops before the end and is rejected, as are an empty
// text, a leading plus sign and a value too large for int.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Reads two arguments starting at `first`; with first = 1 at least three must be present. Extra
// arguments are not noticed here, which is why the handlers also compare the exact count.
std::optional<glm::ivec2> Address(const Arguments& arguments, size_t first) {
    if (arguments.size() < first + 2) {
        return std::nullopt;
    }
    auto x = Number(arguments[first]);
    auto y = Number(arguments[first + 1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return glm::ivec2(*x, *y);
}

std::optional<TowerKind> Kind(const std::string& name) {
    return EnumFromName<TowerKind>(name);
}
}  // namespace

void TowerCommands::Register() {
    BattleCommands::Register("build", [](GameView& battle, const Arguments& arguments) {
        auto address = Address(arguments, 1);
        // This test must precede the use of arguments[0], since the list may be empty.
        if (arguments.size() != 3 || !address) {
            return CommandResult::Refuse(
                "build needs a unit kind and a foundation's x and y, e.g. build Cannon 3 4");
        }
        auto kind = Kind(arguments[0]);
        if (!kind) {
            return CommandResult::Refuse("unknown unit kind '" + arguments[0] + "'");
        }
        return battle.Towers().Build(*kind, *address);
    });
    BattleCommands::Register("upgrade", [](GameView& battle, const Arguments& arguments) {
        auto address = Address(arguments, 0);
        if (arguments.size() != 3 || !address) {
            return CommandResult::Refuse(
                "upgrade needs x, y and the kind to upgrade into, e.g. upgrade 3 4 Cannon_Damage1");
        }
        auto kind = Kind(arguments[2]);
        if (!kind) {
            return CommandResult::Refuse("unknown unit kind '" + arguments[2] + "'");
        }
        return battle.Towers().Upgrade(*address, *kind);
    });
    BattleCommands::Register("sell", [](GameView& battle, const Arguments& arguments) {
        auto address = Address(arguments, 0);
        if (arguments.size() != 2 || !address) {
            return CommandResult::Refuse("sell needs a foundation's x and y, e.g. sell 3 4");
        }
        return battle.Towers().Sell(*address);
    });
    BattleCommands::Register("target", [](GameView& battle, const Arguments& arguments) {
        auto address = Address(arguments, 0);
        auto target = Address(arguments, 2);
        if (arguments.size() != 4 || !address || !target) {
            return CommandResult::Refuse("target needs the unit's x and y and the target tile's x and y");
        }
        return battle.Towers().SetTarget(*address, *target);
    });
    BattleCommands::Register("skill", [](GameView& battle, const Arguments& arguments) {
        // An empty list is caught before arguments[0] is read.
        auto kind = arguments.empty() ? std::nullopt : EnumFromName<SkillKind>(arguments[0]);
        if (!kind) {
            return CommandResult::Refuse("skill needs TomatoCart, TomatoBomb X Y or TomatoShower X Y");
        }
        auto address = Address(arguments, 1);
        // Either the name stands alone or exactly two valid numbers follow it. Whether this kind
        // of skill wants a tile is not decided here: the address goes to UseSkill as an optional,
        // empty when the name stood alone.
        if (arguments.size() != 1 && (arguments.size() != 3 || !address)) {
            return CommandResult::Refuse("skill takes a route tile's x and y after the skill's name");
        }
        return battle.Skills().UseSkill(*kind, address);
    });
}

}  // namespace Project
