/*
 * Loads a title bar, attaches it to the parent and returns it through the INavigator interface.
 */
#include "game/screens/menu/NavigatorFactory.h"

#include "game/screens/menu/NavigatorView.h"

namespace Project {

INavigator& NavigatorFactory::Instantiate(Orvane::Core::AbstractView& parentView) {
    NavigatorView& view = NavigatorView::Create();
    view.SetParentView(parentView);
    return view;
}

}  // namespace Project
