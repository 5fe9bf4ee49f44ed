/*
 * Copies an authored supporter into a master record.
 */
#include "game/data/SupporterMaster.h"

namespace Project {

SupporterMaster::SupporterMaster(const SuppporterInfo& info) {
    // Inherited members cannot be named in this constructor's initialiser list, so they are
    // assigned here.
    name = info.name;
    hero = info.hero;
    kind = info.kind;
    appearance = info.appearance;
    description = info.description;
    cost = info.cost;
    earnings = info.earnings;
    successors = info.successors;
}

}  // namespace Project
