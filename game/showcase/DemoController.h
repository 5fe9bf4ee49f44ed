/*
 * Declares the component that the showcase's controls report to. Bind has to fill the public
 * references before Start runs, because Start and Update use them directly.
 */
#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/ui/CommonContainer.h"

namespace Project {

// Drives the showcase: its buttons, slider and toggle act on the 3D scene built next to it.
class DemoController : public Engine::Component {
public:
    Engine::Ref<Engine::Button> burstButton;
    Engine::Ref<Engine::Button> paintButton;
    Engine::Ref<Engine::Slider> spinSlider;
    Engine::Ref<Engine::Toggle> fountainToggle;
    Engine::Ref<Engine::Text> status;
    Engine::Ref<Orvane::Core::CommonContainer> stageList;

    void Start() override;
    void Update() override;

    static void Bind(DemoController& self, Engine::FieldReader& fields);
    static void Register();

private:
    void Burst();
    void Repaint();
    void FillStageList();
    void PaceWalkers();

    // Walkers turn between plus and minus this x, so it has to stay well above the 0.5 arrival
    // distance used in PaceWalkers.
    static constexpr float walkerTurnX = 8.0f;

    int bursts = 0;
    // Index of the paint last applied by Repaint; the starting 0 is not applied to the box.
    int paintIndex = 0;
};

}  // namespace Project
