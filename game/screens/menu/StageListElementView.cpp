/*
 * Fills a stage card's references from its named data fields, leaving the card's content and
 * behaviour to whoever uses it.
 */
#include "game/screens/menu/StageListElementView.h"

namespace Project {

void StageListElementView::Bind(StageListElementView& view, Engine::FieldReader& fields) {
    fields.Read("titleText", view.titleText);
    fields.Read("enterButton", view.enterButton);
    fields.Read("medals", view.medals);
    fields.Read("lockIcon", view.lockIcon);
    fields.Read("rawImage", view.rawImage);
    fields.Read("card", view.card);
    fields.Read("numberText", view.numberText);
}

}  // namespace Project
