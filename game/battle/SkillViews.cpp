/*
 * Forwards to the Register function of each skill view, so a caller needs only this one call.
 */
#include "game/battle/SkillViews.h"

#include "game/battle/MinionView.h"
#include "game/battle/SkillView_TomatoBomb.h"
#include "game/battle/SkillView_TomatoShower.h"

namespace Project {

void RegisterSkillViews() {
    SkillView_TomatoBomb::Register();
    SkillView_TomatoShower::Register();
    MinionView::Register();
}

}  // namespace Project
