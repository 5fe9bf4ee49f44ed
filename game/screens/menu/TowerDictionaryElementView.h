#pragma once

#include <string>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/data/TowerAvailabilityData.h"
#include "game/framework/AbstractView.h"
#include "game/screens/menu/DictionaryCard.h"

namespace Project {

// One unit of the unit or hero dictionary: its picture, lock and progress towards unlocking.
class TowerDictionaryElementView : public Orvane::Core::AbstractView {
public:
    Engine::Ref<DictionaryCard> Thumbnail;
    Engine::Ref<Engine::GameObject> lockIcon;
    Engine::Ref<Engine::Slider> RateGauge;
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::GameObject> Selected;
    Engine::Ref<Engine::GameObject> Unselected;

    void SetSelected(bool selected);
    // Lock and gauge only while locked; the picture white when unlocked, dark when locked.
    void ShowAvailability(const TowerAvailabilityData& availability, const std::string& picturePath);
    // What tapping a locked unit says.
    static void ShowLockedPopup(int neededStages);

    static void Bind(TowerDictionaryElementView& self, Engine::FieldReader& fields);
};

}  // namespace Project
