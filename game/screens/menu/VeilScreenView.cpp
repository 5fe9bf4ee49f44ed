#include "game/screens/menu/VeilScreenView.h"

#include "game/framework/ScreenLoader.h"

namespace Project {

VeilScreenView& VeilScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<VeilScreenView>(path, tier);
}

void VeilScreenView::SetParentScreen(Orvane::Core::IModel& parentScreen) {
    parentSubscription = parentScreen.OnDispose().Subscribe([this] { Dispose(); });
}

void VeilScreenView::OnDestroy() {
    // The parent may outlive the veil; its subject must not call back into a freed view.
    if (parentSubscription) {
        parentSubscription->Dispose();
    }
}

}  // namespace Project
