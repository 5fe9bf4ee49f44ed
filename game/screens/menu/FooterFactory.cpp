/*
 * Loads a footer and attaches it to the parent at once, so callers get one that is already placed.
 */
#include "game/screens/menu/FooterFactory.h"

#include "game/screens/menu/FooterView.h"

namespace Project {

FooterView& FooterFactory::Instantiate(Orvane::Core::AbstractView& parentView, ScreenCategory category) {
    FooterView& footer = FooterView::Create();
    footer.SetParentView(parentView, category);
    return footer;
}

}  // namespace Project
