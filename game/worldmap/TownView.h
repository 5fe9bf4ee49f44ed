#pragma once

#include <string>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/AbstractView.h"
#include "game/framework/SimpleSubject.h"

namespace Project {

// One stage on the world map: a little town with a flag (red until cleared, then blue), up to
// three medals and a UFO circling above it.
class TownView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/World/TownView";

    Engine::Ref<Engine::GameObject> ufo;
    Engine::Ref<Engine::GameObject> redFlag;
    Engine::Ref<Engine::GameObject> blueFlag;
    std::vector<Engine::Ref<Engine::GameObject>> medals;
    Engine::Ref<Engine::Text> titleText;
    Orvane::Core::SimpleSubject Clicked;
    float ufoAngle = 0;

    static TownView& Create(Engine::GameObject* parent);
    void SetRecord(int index, const std::string& title, bool record0, bool record1, bool record2,
                   int difficulty);
    void Click() { Clicked.OnNext(); }
    int MedalCount() const { return shownMedals; }

    void Update() override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    static void Bind(TownView& view, Engine::FieldReader& fields);

private:
    int shownMedals = 0;
};

}  // namespace Project
