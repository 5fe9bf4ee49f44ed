/*
 * Connects the showcase's controls to scene objects, which it looks up by name each time they are
 * needed. Bind fills the references, Start hooks the listeners and fills the stage list, and from
 * then on the buttons and toggle act through callbacks while Update polls the slider and steers
 * the walkers. Most scene objects may be absent, in which case the action on them is skipped, but
 * the bound controls are required.
 */
#include "game/showcase/DemoController.h"

#include <array>
#include <string>

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/EnumText.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/stages/GameContext.h"

namespace Project {

namespace {
// Repaint dereferences the parsed colour directly, so each entry must be a valid HTML colour. The
// same string is also shown to the player in the status text.
constexpr std::array<const char*, 5> paints{"#D94D40", "#3AA6A0", "#F2CC33", "#9966CC", "#F28C33"};
}  // namespace

// The strings are the keys the fields are read under; renaming one here means renaming it in the
// template data too.
void DemoController::Bind(DemoController& self, Engine::FieldReader& fields) {
    fields.Read("burstButton", self.burstButton);
    fields.Read("paintButton", self.paintButton);
    fields.Read("spinSlider", self.spinSlider);
    fields.Read("fountainToggle", self.fountainToggle);
    fields.Read("status", self.status);
    fields.Read("stageList", self.stageList);
}

void DemoController::Register() {
    Engine::ComponentRegistry::Register<DemoController>("DemoController", &Bind);
}

void DemoController::Start() {
    burstButton->onClick.AddListener([this] { Burst(); });
    paintButton->onClick.AddListener([this] { Repaint(); });
    // This runs on changes only; the toggle's starting value is not applied to the fountain here.
    fountainToggle->onValueChanged.AddListener([](bool on) {
        if (auto* fountain = Engine::GameObject::Find("Fountain")) {
            auto* particles = fountain->GetComponent<Engine::ParticleSystem>();
            if (on) {
                particles->Play();
            } else {
                particles->Stop();
            }
        }
    });
    FillStageList();
}

void DemoController::Update() {
    if (auto* torus = Engine::GameObject::Find("Torus")) {
        // The slider value is a turning rate per second; scaling by the frame time keeps the speed
        // independent of the frame rate.
        torus->transform().Rotate({0, spinSlider->value() * Engine::Time::deltaTime, 0});
    }
    PaceWalkers();
}

void DemoController::PaceWalkers() {
    auto* world = Engine::GameObject::Find("DemoWorld");
    if (!world) {
        return;
    }
    for (Engine::NavMeshAgent* agent : world->GetComponentsInChildren<Engine::NavMeshAgent>()) {
        // An agent still waiting for its path is left alone, so its distance is judged only once
        // the path is there. Within 0.5 of the goal counts as arrived.
        if (!agent->pathPending() && agent->remainingDistance() < 0.5f) {
            // Walk to the far end of the road from where the walker stands.
            const float x = agent->transform().position().x > 0 ? -walkerTurnX : walkerTurnX;
            // A walker at x = 7.8 is sent to -8, one at -7.8 to 8; exactly 0 also goes to 8.
            agent->SetDestination({x, 0.0f, 0.0f});
        }
    }
}

void DemoController::Burst() {
    if (auto* fountain = Engine::GameObject::Find("Fountain")) {
        fountain->GetComponent<Engine::ParticleSystem>()->Emit(40);
    }
    ++bursts;
    status->text = "Splash number " + std::to_string(bursts) + "!";
}

void DemoController::Repaint() {
    // The index moves before it is used, so the first press shows entry 1 and entry 0 comes up on
    // the fifth.
    paintIndex = (paintIndex + 1) % static_cast<int>(paints.size());
    if (auto* box = Engine::GameObject::Find("Box")) {
        box->GetComponent<Engine::MeshRenderer>()->material->color =
            *Engine::TryParseHtmlString(paints[paintIndex]);
    }
    status->text = std::string("The box is now ") + paints[paintIndex];
}

// GetList loads the catalogue if nothing has yet. Element 0 of the container must carry a
// CommonListElement with at least two texts, title first.
void DemoController::FillStageList() {
    for (const auto& stage : Project::GameContext::GetList()) {
        auto& row = stageList->InstantiateElement(0);
        auto* element = row.GetComponent<Orvane::Core::CommonListElement>();
        element->texts[0]->text = stage->title;
        element->texts[1]->text =
            Project::EnumToString(stage->category) + " \u00B7 " + Project::EnumToString(stage->terrainTheme);
    }
}

}  // namespace Project
