/*
 * Shows the state of a building site by switching its parts on and off. Changes of play state,
 * money and tower are stored first, and Refresh then works out the pointer, upgrade icon and
 * circle from the stored values alone. SetTower also enables the obstacle and watches for the
 * tower's disposal, which frees the site again.
 */
#include "game/terrain/FoundationView.h"

#include "engine/render/MeshRenderer.h"
#include "game/terrain/ViewLookup.h"

namespace Project {

namespace {
void Paint(Engine::GameObject* object, const Engine::Color& color) {
    if (!object) {
        return;
    }
    for (auto* renderer : object->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        renderer->material->color = color;
    }
}

void Show(Engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}
}  // namespace

void FoundationView::Bind(FoundationView& self, Engine::FieldReader& fields) {
    fields.Read("pointer", self.pointer);
    fields.Read("circle", self.circle);
    fields.Read("upgradeIcon", self.upgradeIcon);
    fields.Read("obstacle", self.obstacle);
    fields.Read("isBlocked", self.isBlocked);
}

FoundationView& FoundationView::Create(Engine::GameObject* parent) {
    return ViewLookup::Instantiate<FoundationView>(templatePath, parent);
}

void FoundationView::Awake() {
    if (obstacle) {
        obstacle->SetEnabled(false);
    }
    Refresh();
}

void FoundationView::OnDestroy() {
    // The handler captures this view, so it must not outlive it when the tower does.
    if (towerGone) {
        towerGone->Dispose();
        towerGone.reset();
    }
}

void FoundationView::SetColor(const Engine::Color& circleColor, const Engine::Color& triangleColor) {
    Paint(circle.Get(), circleColor);
    Paint(pointer.Get(), triangleColor);
}

void FoundationView::OnPlayingStateChange(bool value) {
    playing = value;
    Refresh();
}

void FoundationView::OnMoneyChange(int value) {
    money = value;
    Refresh();
}

void FoundationView::OnTileSelected(glm::ivec2 selected) {
    if (selected == address) {
        Selected.OnNext();
    }
}

void FoundationView::SetTower(Orvane::Core::IModel& tower, std::function<bool(int)> upgradable) {
    // Drops the previous tower's subscription first; otherwise its later disposal would clear the
    // new tower.
    ReleaseTower();
    towerView = &tower;
    towerUpgradable = std::move(upgradable);
    // Never set back, so the circle appears only on a site that has lost a tower, not on one still
    // unused.
    hadTower = true;
    if (obstacle) {
        obstacle->SetEnabled(true);
    }
    towerGone = tower.OnDispose().Subscribe([this] {
        ReleaseTower();
        if (obstacle) {
            obstacle->SetEnabled(false);
        }
        Refresh();
    });
    Refresh();
}

void FoundationView::ReleaseTower() {
    if (towerGone) {
        towerGone->Dispose();
        towerGone.reset();
    }
    towerView = nullptr;
    towerUpgradable = nullptr;
}

void FoundationView::Refresh() {
    const bool occupied = towerView != nullptr;
    Show(pointer.Get(), !playing && !occupied);
    // The function is tested before the call, since calling an empty std::function throws.
    Show(upgradeIcon.Get(), !playing && occupied && towerUpgradable && towerUpgradable(money));
    Show(circle.Get(), hadTower && !occupied);
}

}  // namespace Project
