/*
 * Gives battle tests a ready engine, a way to describe a stage in a line or two, and a call that
 * builds the battle from it. Tests combine Group and Separator into a list, Context turns that
 * list into a GameContext, and Start hands the context to GameFactory. A test may still change the
 * context between those two steps.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UIComponentFields.h"
#include "game/battle/BattleComponents.h"
#include "game/battle/GameFactory.h"
#include "game/battle/GameView.h"
#include "game/stages/GameContext.h"
#include "game/stages/IntervalData.h"
#include "game/stages/WaveGroupData.h"
#include "game/terrain/TerrainViews.h"
#include "tests/game/enemies/EnemyFixture.h"

// Battles on the exercise-0 board: one straight route of ten tiles from its start to its end.
class BattleTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Enemies wear life gauges, which are interface components.
        Engine::UIComponentFields::RegisterAll();
        Project::RegisterBattleComponents();
        Project::TerrainViews::Register();
    }
    void TearDown() override {
        // The time scale is global, so a test that paused or sped up the game would otherwise pass
        // its speed on to the next one.
        Engine::Time::timeScale = 1.0f;
        EnemyTest::TearDown();
    }

    // One entry per group; an empty group (kind None) stands for a wave separator.
    static std::shared_ptr<Project::GameContext> Context(const std::vector<Project::WaveEnemyInfo>& groups,
                                                         int life = 10, int money = 500) {
        auto context = std::make_shared<Project::GameContext>(false);
        context->title = "Test stage";
        context->terrainFile = "exercise-0";
        context->life = life;
        context->money = money;
        Project::WaveList waves;
        for (const auto& group : groups) {
            // Only the kind is looked at here; a separator's amount and interval are ignored.
            if (group.kind == Project::EnemyKind::None) {
                waves.push_back(std::make_shared<Project::IntervalData>());
            } else {
                // Each entry gets a WaveGroupData of its own, so groups between two separators
                // belong to the same wave but stay separate groups.
                waves.push_back(
                    std::make_shared<Project::WaveGroupData>(std::vector<Project::WaveEnemyInfo>{group}, 0));
            }
        }
        context->waves = std::move(waves);
        return context;
    }

    static Project::WaveEnemyInfo Group(Project::EnemyKind kind, int amount, float interval = 0.75f,
                                        bool endingPhase = false) {
        return {kind, amount, interval, endingPhase};
    }
    static Project::WaveEnemyInfo Separator() { return {Project::EnemyKind::None, 0, 0, false}; }

    // A failing build throws through this call, so no reference comes back then.
    Project::GameView& Start(std::shared_ptr<Project::GameContext> context) {
        return Project::GameFactory::Instantiate(std::move(context));
    }
};
