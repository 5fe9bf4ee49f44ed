#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Color.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "game/framework/AbstractView.h"

namespace Project {

// A tile a unit can be placed on: a bobbing pointer while it is free, a circle where a unit stood,
// an upgrade icon, and a nav-mesh obstacle while a unit stands on it.
class FoundationView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* typeName = "FoundationView";
    static constexpr const char* templatePath = "Prefabs/Game/Stage/FoundationView";

    Engine::Ref<Engine::GameObject> pointer;
    Engine::Ref<Engine::GameObject> circle;
    Engine::Ref<Engine::GameObject> upgradeIcon;
    Engine::Ref<Engine::NavMeshObstacle> obstacle;
    bool isBlocked = false;
    glm::ivec2 address{0, 0};
    Orvane::Core::SimpleSubject Selected;

    static FoundationView& Create(Engine::GameObject* parent);

    void SetColor(const Engine::Color& circleColor, const Engine::Color& triangleColor);
    void OnPlayingStateChange(bool playing);
    void OnMoneyChange(int money);
    // The battle forwards every tile selection; the foundation at that address raises Selected.
    void OnTileSelected(glm::ivec2 selected);
    // A unit now stands here; `upgradable` answers whether it can be upgraded with the given coins.
    void SetTower(Orvane::Core::IModel& tower, std::function<bool(int)> upgradable = {});
    Orvane::Core::IModel* tower() const { return towerView; }

    void Awake() override;
    void OnDestroy() override;

    static void Bind(FoundationView& self, Engine::FieldReader& fields);

private:
    void Refresh();
    void ReleaseTower();

    Orvane::Core::IModel* towerView = nullptr;
    std::function<bool(int)> towerUpgradable;
    std::shared_ptr<Orvane::Core::SimpleSubjectSubscription> towerGone;
    bool hadTower = false;
    bool playing = false;
    int money = 0;
};

}  // namespace Project
