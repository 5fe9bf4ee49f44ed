#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleCommands.h"
#include "game/battle/GameView.h"
#include "game/battle/TowerManager.h"
#include "game/data/Master.h"
#include "game/data/VectorExtensions.h"
#include "game/enemies/EnemyView.h"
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

    // Builds `kind` at `at` and takes it up every level of `upgrades` in order.
    Project::TowerView& Place(Project::GameView& battle, const std::string& kind, glm::ivec2 at,
                              const std::vector<std::string>& upgrades = {}) {
        const Project::CommandResult built = Run("build " + kind + " " + At(at));
        EXPECT_TRUE(built) << built.reason;
        for (const std::string& level : upgrades) {
            const Project::CommandResult upgraded = Run("upgrade " + At(at) + " " + level);
            EXPECT_TRUE(upgraded) << upgraded.reason;
        }
        return UnitAt(battle, at);
    }

    // A giant (or another kind) that does not move: frozen for good on `tile`.
    Project::EnemyView& Boss(Project::GameView& battle, glm::ivec2 tile,
                             Project::EnemyKind kind = Project::EnemyKind::ZenkelGiant) {
        battle.Enemies().SpawnEnemy(kind, {tile, tile + glm::ivec2(1, 0)});
        Project::EnemyView* boss = battle.Enemies().Grid().Enemies().back().Get();
        EXPECT_NE(boss, nullptr);
        RunFrames(2);
        boss->transform().SetPosition(Project::VectorExtensions::ToVector3InYPlaneScaled(tile));
        boss->SetDebuff({Project::DebuffKind::Freeze, 1000.0f, 1.0f});
        return *boss;
    }

    // The wave's own enemy is kept out of play (the wave runs on while it lives): only the enemies a
    // test puts down meet the units.
    void StartQuietWave(Project::GameView& battle) {
        battle.StartWave();
        RunUntil([&] { return battle.Enemies().QueueEmpty() && !battle.Enemies().Grid().Enemies().empty(); },
                 600);
        for (const auto& enemy : battle.Enemies().Grid().Enemies()) {
            if (Project::EnemyView* held = enemy.Get()) {
                held->gameObject().SetActive(false);
            }
        }
    }

    // Enemies of `kind` put down together on `tile` and held there.
    std::vector<Project::EnemyView*> Crowd(Project::GameView& battle, glm::ivec2 tile,
                                           Project::EnemyKind kind, int count) {
        std::vector<Project::EnemyView*> crowd;
        for (int i = 0; i < count; ++i) {
            battle.Enemies().SpawnEnemy(kind, {tile, tile + glm::ivec2(1, 0)});
            crowd.push_back(battle.Enemies().Grid().Enemies().back().Get());
        }
        for (Project::EnemyView* enemy : crowd) {
            enemy->SetDebuff({Project::DebuffKind::Freeze, 1000.0f, 1.0f});
        }
        return crowd;
    }

    static float Lost(const Project::EnemyView& enemy) { return enemy.GetMaxHealth() - enemy.Status().life; }

    static glm::ivec2 RouteBeside(const Project::GameView& battle, glm::ivec2 foundation) {
        for (const glm::ivec2 tile : battle.Terrain().walkables) {
            if (tile.x == foundation.x && std::abs(tile.y - foundation.y) == 1) {
                return tile;
            }
        }
        ADD_FAILURE() << "no route tile beside the foundation";
        return foundation;
    }
};
