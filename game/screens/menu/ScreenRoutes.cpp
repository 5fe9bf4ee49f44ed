/*
 * Runs an installed opener, or shows a popup and returns false so that the caller can stay on its
 * screen.
 */
#include "game/screens/menu/ScreenRoutes.h"

#include "game/screens/common/PopupFactory.h"

namespace Project {

bool ScreenRoutes::Open(const Opener& opener) {
    if (opener) {
        // The returned model is dropped; true says only that the opener ran.
        opener();
        return true;
    }
    PopupFactory::Instantiate(
        PopupContext().SetSimpleNotification("Not yet", "This screen is not in this build yet.", "OK"),
        false);
    return false;
}

// The openers are static and would otherwise carry over from one test to the next.
void ScreenRoutes::ResetForTests() {
    exerciseEntrance = nullptr;
    enemyDictionary = nullptr;
    towerDictionary = nullptr;
    endlessMode = nullptr;
    settings = nullptr;
    openingStory = nullptr;
}

}  // namespace Project
