#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/BattleCommandQueue.h"

namespace Project {

// The bot: plays a battle through the same commands as a player, refused the same way, deciding at
// fixed-step boundaries only, so under a seed it plays the same battle every time.
//   careful: builds the best unit for its coins where it covers the most route, keeps a reserve,
//            upgrades once every good foundation is taken;
//   strong:  spends all it has, also upgrades along a branch whenever that pays best, holds the route
//            with a first line before a big gun, runs farms and a dancer, replaces a unit that does
//            little against the next waves (material, camouflage, flight) once every foundation is
//            taken, and lands its skills where enemies crowd.
// Both fire skills only while losing lives and take lives from the supply once they lost some.
// Both play at speed 5.
class Autoplay {
public:
    enum class Strength { Careful, Strong };

    static std::optional<Strength> StrengthByName(const std::string& name);
    // A boundary player for the current battle (and any it restarts into).
    static BattleCommandQueue::Player Player(Strength strength);
    // Coins the bot put into each unit family, most first, in the last battle it played.
    static std::map<std::string, int> UnitsRelied();

    // What the open supply screen offers, in its order, as (reward, quantity) with the reward
    // "Money", "Life", "Carts" or "Showers"; empty while none can be taken. The screens install it:
    // the battle cannot see them.
    using Offer = std::pair<std::string, int>;
    static inline std::function<std::vector<Offer>()> supplyOffers;
};

}  // namespace Project
