/*
 * Counts intervals in progress and shows the crop object whose index equals it. IntervalAction
 * grows the crop and EarnMoney harvests it, and both end in Refresh so that the picture follows
 * the count.
 */
#include "game/towers/SupporterView_Farm.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "game/battle/GameEvents.h"

namespace Project {

void SupporterView_Farm::Register() {
    Engine::ComponentRegistry::Register<SupporterView_Farm>("SupporterView_Farm", &SupporterView_Farm::Bind);
}

void SupporterView_Farm::Bind(SupporterView_Farm& view, Engine::FieldReader& fields) {
    fields.Read("crops", view.crops);
}

// A farm built again starts a new crop rather than the one its previous use left.
void SupporterView_Farm::OnReuse() {
    progress = 0;
    Refresh();
}

void SupporterView_Farm::IntervalAction() {
    ++progress;
    Refresh();
}

int SupporterView_Farm::EarnMoney() {
    // The test is for equality, so EarnMoney has to be called after the third IntervalAction and
    // before a fourth.
    if (progress != harvestInterval || !supporterMaster) {
        return 0;
    }
    GameEvents::Message().OnNext(supporterMaster->name + " earned " +
                                 std::to_string(supporterMaster->earnings) + " coins!");
    progress = 0;
    Refresh();
    return supporterMaster->earnings;
}

void SupporterView_Farm::Refresh() {
    for (size_t i = 0; i < crops.size(); ++i) {
        if (crops[i]) {
            // At progress 2 crops[2] shows and the others hide; a progress beyond the list hides
            // them all.
            crops[i]->SetActive(static_cast<int>(i) == progress);
        }
    }
}

}  // namespace Project
