/*
 * Shows one stage's result and passes clicks on. Create builds the view from its template,
 * SetRecord sets medals, flags and title, and Update spins the UFO.
 */
#include "game/worldmap/TownView.h"

#include <algorithm>

#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Project {

void TownView::Bind(TownView& view, Engine::FieldReader& fields) {
    fields.Read("ufo", view.ufo);
    fields.Read("redFlag", view.redFlag);
    fields.Read("blueFlag", view.blueFlag);
    fields.Read("medals", view.medals);
    fields.Read("titleText", view.titleText);
}

TownView& TownView::Create(Engine::GameObject* parent) {
    // The result is dereferenced unchecked, so the template must carry a TownView, whose type has
    // to be registered first.
    return *Engine::Templates::Instantiate(path, parent).GetComponent<TownView>();
}

void TownView::SetRecord(int, const std::string& title, bool record0, bool record1, bool record2, int) {
    // The highest record decides: record2 alone earns three medals, even if the other two are
    // false.
    const int earned = record2 ? 3 : record1 ? 2 : record0 ? 1 : 0;
    shownMedals = std::min(earned, static_cast<int>(medals.size()));
    for (size_t i = 0; i < medals.size(); ++i) {
        medals[i]->SetActive(static_cast<int>(i) < shownMedals);
    }
    redFlag->SetActive(shownMedals == 0);
    blueFlag->SetActive(shownMedals > 0);
    titleText->text = title;
}

void TownView::Update() {
    // One degree per call, so a full turn takes 360 updates.
    ufoAngle += 1;
    ufo->transform().SetLocalEulerAngles({0, ufoAngle, 0});
}

void TownView::OnPointerClick(const Engine::PointerEventData&) {
    Click();
}

}  // namespace Project
