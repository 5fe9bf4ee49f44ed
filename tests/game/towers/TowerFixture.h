#pragma once

#include <memory>

#include "game/battle/BattleCommands.h"
#include "game/battle/GameView.h"
#include "game/battle/TowerManager.h"
#include "game/data/Master.h"
#include "game/towers/TowerView.h"
#include "tests/game/battle/BattleFixture.h"

// Battles on the exercise-0 board (foundations above and below one straight route) with units.
class TowerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        if (Project::Master::GetTowerMasters().empty()) {
            Project::Master::LoadTowerMasterDataset();
        }
    }

    // One wave of one slow boss, so that the wave lasts.
    Project::GameView& Battle(int money = 5000, std::vector<Project::TowerStockData> stock = {}) {
        auto context = Context({Group(Project::EnemyKind::BossZenkel, 1)}, 10, money);
        if (!stock.empty()) {
            context->availableTowers = std::move(stock);
        }
        return Start(context);
    }

    static Project::CommandResult Run(const std::string& line) {
        std::vector<std::string> words;
        std::string word;
        for (char c : line + " ") {
            if (c == ' ') {
                if (!word.empty()) {
                    words.push_back(word);
                }
                word.clear();
            } else {
                word += c;
            }
        }
        const std::string name = words.front();
        words.erase(words.begin());
        return Project::BattleCommands::Execute(name, words);
    }

    static std::string At(glm::ivec2 address) {
        return std::to_string(address.x) + " " + std::to_string(address.y);
    }

    Project::TowerView& UnitAt(Project::GameView& battle, glm::ivec2 address) {
        auto* unit = dynamic_cast<Project::TowerView*>(battle.Towers().UnitAt(address));
        EXPECT_NE(unit, nullptr);
        return *unit;
    }
};
