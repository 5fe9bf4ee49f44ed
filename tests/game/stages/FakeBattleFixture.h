/*
 * Lets a test start battles without running one: each start lands in requests in call order, and
 * the test then drives the stored callbacks itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/stages/BattleStarter.h"

// Installs a battle factory that records each request and hands out one fake battle.
class FakeBattleFixture : public ::testing::Test {
protected:
    class FakeBattle : public Project::IBattle {
    public:
        void ShowEnemyOptionFunction() override { ++chooserShown; }
        int chooserShown = 0;
    };

    void SetUp() override {
        Project::BattleStarter::SetFactory(
            [this](const Project::BattleStarter::Request& request) -> std::shared_ptr<Project::IBattle> {
                requests.push_back(request);
                return battle;
            });
    }
    // The installed factory captures this fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { Project::BattleStarter::SetFactory(nullptr); }

    std::shared_ptr<FakeBattle> battle = std::make_shared<FakeBattle>();
    std::vector<Project::BattleStarter::Request> requests;
};
