/*
 * Turns small tables of enemy groups into wave lists. Each accessor hands its table to Build,
 * which flattens the waves into one list, with an IntervalData between neighbouring waves. The
 * result sits in a function-local static, so every call returns a reference to the same const list
 * and callers must copy it before changing anything.
 */
#include "game/stages/Scaffold.h"

#include <initializer_list>

#include "game/stages/IntervalData.h"
#include "game/stages/WaveGroupData.h"

namespace Project {

namespace {

struct Group {
    EnemyKind kind;
    int amount;
    float interval;
};

// Each inner list is one wave.
WaveList Build(std::initializer_list<std::initializer_list<Group>> waves) {
    WaveList list;
    for (const auto& wave : waves) {
        // The separator goes in front of a wave once the list holds something, so the list neither
        // starts nor ends with one. Two waves of two groups give group, group, interval, group,
        // group.
        if (!list.empty()) {
            list.push_back(std::make_shared<IntervalData>());
        }
        for (const auto& g : wave) {
            // These lists are not tied to one terrain, so a group names no route index.
            list.push_back(std::make_shared<WaveGroupData>(g.kind, g.amount, g.interval, -1));
        }
    }
    return list;
}

using E = EnemyKind;

}  // namespace

const WaveList& Scaffold::veryShortWaves() {
    static const WaveList list = Build({{{E::Zenkel, 1, 2.5f}}});
    return list;
}

const WaveList& Scaffold::longWaves() {
    // Eight waves with 28 groups between them; with the seven separators the list holds 35
    // entries.
    static const WaveList list = Build({
        {{E::Zenkel, 3, 2.5f}, {E::Zenkel, 3, 2.5f}},
        {{E::Zenkel, 2, 2.5f},
         {E::Dish, 2, 2.0f},
         {E::Zenkel, 3, 2.5f},
         {E::Dish, 2, 2.0f},
         {E::Zenkel, 3, 2.5f}},
        {{E::Zenkel, 2, 2.5f},
         {E::Zenkel, 3, 2.5f},
         {E::Zenkel, 3, 2.5f},
         {E::Zenkel, 4, 2.5f},
         {E::Zenkel, 5, 2.5f}},
        {{E::ZenkelSpeed, 2, 2.0f},
         {E::Zenkel, 3, 2.0f},
         {E::ZenkelSpeed, 3, 1.0f},
         {E::Zenkel, 4, 2.0f},
         {E::ZenkelSpeed, 5, 1.0f},
         {E::Zenkel, 6, 2.0f}},
        {{E::ZenkelElite, 2, 2.0f},
         {E::Zenkel, 3, 2.0f},
         {E::ZenkelElite, 3, 1.0f},
         {E::Zenkel, 4, 2.0f},
         {E::ZenkelElite, 5, 1.0f},
         {E::Zenkel, 6, 2.0f}},
        {{E::ZenkelFrag, 8, 2.5f}, {E::PiggyBank, 2, 2.0f}},
        {{E::ZenkelElite, 10, 2.0f}},
        {{E::ZenkelElite, 10, 2.0f}},
    });
    return list;
}

// The quick-check lists below are our own choice of content.
const WaveList& Scaffold::shortRounds() {
    // Three waves of one group each, so five entries with the separators.
    static const WaveList list =
        Build({{{E::Zenkel, 3, 1.0f}}, {{E::Zenkel, 5, 1.0f}}, {{E::ZenkelElite, 2, 1.5f}}});
    return list;
}

const WaveList& Scaffold::intense() {
    // A single wave of 60 enemies in three groups, so the list has no separator.
    static const WaveList list =
        Build({{{E::Zenkel, 30, 0.2f}, {E::ZenkelSpeed, 20, 0.2f}, {E::ZenkelElite, 10, 0.3f}}});
    return list;
}

const WaveList& Scaffold::eggs() {
    static const WaveList list = Build({{{E::Egg, 10, 0.75f}}});
    return list;
}

const WaveList& Scaffold::eggs_elite() {
    static const WaveList list = Build({{{E::EggElite, 10, 0.75f}}});
    return list;
}

const WaveList& Scaffold::eggs_bronze() {
    static const WaveList list = Build({{{E::EggMetal, 10, 0.75f}}});
    return list;
}

const WaveList& Scaffold::dishes() {
    static const WaveList list = Build({{{E::Dish, 10, 0.75f}}});
    return list;
}

const WaveList& Scaffold::piggyBanks() {
    static const WaveList list = Build({{{E::PiggyBank, 5, 1.0f}}});
    return list;
}

const WaveList& Scaffold::verySparce() {
    static const WaveList list = Build({{{E::Zenkel, 5, 5.0f}}});
    return list;
}

}  // namespace Project
