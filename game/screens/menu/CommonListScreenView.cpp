#include "game/screens/menu/CommonListScreenView.h"

#include "game/framework/ScreenLoader.h"

namespace Project {

void CommonListScreenView::Bind(CommonListScreenView& view, Engine::FieldReader& fields) {
    fields.Read("container", view.container);
}

CommonListScreenView& CommonListScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<CommonListScreenView>(path, tier);
}

}  // namespace Project
