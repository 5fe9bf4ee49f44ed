/*
 * Connects a category tab's button and background to its named data fields.
 */
#include "game/screens/menu/StageCategoryButton.h"

namespace Project {

void StageCategoryButton::Bind(StageCategoryButton& tab, Engine::FieldReader& fields) {
    fields.Read("button", tab.button);
    fields.Read("background", tab.background);
}

}  // namespace Project
