#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/battle/BattleCommandQueue.h"

namespace Project {

// The bot: plays a battle through the same commands as a player, refused the same way, deciding at
// fixed-step boundaries only, so under a seed it plays the same battle every time.
//   careful: builds the best unit for its coins where it covers the most route, keeps a reserve,
//            upgrades once every good foundation is taken, fires skills only after losing lives;
//   strong:  spends everything on the best worth per coin (new unit or the next step of a unit's
//            branch), runs farms early and sells them when their foundation serves better, fires
//            skills as soon as a wave crowds the board, plays at speed 5.
class Autoplay {
public:
    enum class Strength { Careful, Strong };

    static std::optional<Strength> StrengthByName(const std::string& name);
    // A boundary player for the current battle (and any it restarts into).
    static BattleCommandQueue::Player Player(Strength strength);
    // Coins the bot put into each unit family, most first, in the last battle it played.
    static std::map<std::string, int> UnitsRelied();
};

}  // namespace Project
