/*
 * Returns ZENKEL_VERSION through a function, so callers do not depend on the macro.
 */
#include "game/data/GameVersion.h"

namespace Project {

const char* GameVersion() {
    return ZENKEL_VERSION;
}

}  // namespace Project
