#pragma once

namespace Project {

// What stage code needs of a running battle; the battle controller implements it.
class IBattle {
public:
    virtual ~IBattle() = default;
    // Offers the enemy chooser of the balance lab.
    virtual void ShowEnemyOptionFunction() = 0;
};

}  // namespace Project
