/*
 * Ties the name "PopupView" to its type and its Bind function in the component registry.
 */
#include "game/screens/common/CommonScreens.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/screens/common/PopupView.h"

namespace Project {

void CommonScreens::Register() {
    Engine::ComponentRegistry::Register<PopupView>("PopupView", &PopupView::Bind);
}

}  // namespace Project
