#pragma once

namespace Project {

// The unit and skill commands of a battle ("build Cannon 3 4", "upgrade 3 4 Cannon_Damage1",
// "sell 3 4", "target 3 4 5 4", "skill TomatoBomb 5 4"), added to the battle's command table.
class TowerCommands {
public:
    static void Register();
};

}  // namespace Project
