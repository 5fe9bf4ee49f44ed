#pragma once

#include <nlohmann/json.hpp>

namespace Project {

class GameView;

// What a battle came to, as JSON: result, waves cleared, lives, coins, kills by kind, frames, and
// the board's foundations by grid address with what stands on each.
class BattleReport {
public:
    static nlohmann::ordered_json Of(const GameView& battle);
    // The current battle's report; null when there is none.
    static nlohmann::ordered_json Current();
};

}  // namespace Project
