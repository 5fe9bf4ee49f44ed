#pragma once

#include <cstdint>
#include <string>

namespace Project {

class GameView;

// A fingerprint of what a battle has come to: lives, coins, waves, state, and every enemy and unit on
// the board by kind, position and life (for a unit, its kills). Positions are rounded to 1/100 world unit and
// life to 1/100 point, and the pieces are sorted, so the order in which the board lists them does not count.
class BattleStateHash {
public:
    static constexpr float quantum = 100.0f;

    // The canonical text that is hashed (one line per piece), for reading a difference.
    static std::string Describe(const GameView& battle);
    // FNV-1a over the same numbers as Describe, as 16 hexadecimal digits.
    static std::string Of(const GameView& battle);
    static std::string Hex(std::uint64_t value);
};

}  // namespace Project
