#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/TowerFamily.h"
#include "game/towers/SupporterView.h"
#include "tests/game/towers/TowerFixture.h"

namespace {

using namespace Project;

// Every kind of the unit data has a template of its look that builds the view its family needs, and
// a higher level stands taller than the one it came from.
TEST_F(TowerTest, EveryAppearanceBuildsItsFamilysViewAndLevelsGrow) {
    Engine::GameObject& board = Engine::GameObject::Create("Board");
    const auto masters = Master::GetTowerMasters();
    ASSERT_EQ(masters.size(), 128u);
    for (const ITowerMaster* master : masters) {
        IDeployableView& view = TowerView::Create(master->kind, &board);
        const bool farm = TowerFamilyName(master->kind) == "Farm";
        if (farm) {
            EXPECT_NE(dynamic_cast<SupporterView*>(&view), nullptr) << master->name;
        } else {
            auto* unit = dynamic_cast<TowerView*>(&view);
            ASSERT_NE(unit, nullptr) << master->name;
            EXPECT_TRUE(unit->container) << master->name;
            EXPECT_TRUE(unit->bulletPoint) << master->name;
        }
        const float size = view.View().transform().localScale().x;
        for (TowerKind next : master->successors) {
            IDeployableView& upgraded = TowerView::Create(next, &board);
            EXPECT_GT(upgraded.View().transform().localScale().x, size - 1e-4f) << EnumToString(next);
            upgraded.View().Dispose();
        }
        view.View().Dispose();
    }
}

// One clip set per family serves all its levels, so every level must have each part the clips move.
TEST_F(TowerTest, EveryLevelHasThePartsItsFamilysClipsMove) {
    Engine::GameObject& board = Engine::GameObject::Create("Board");
    for (const ITowerMaster* master : Master::GetTowerMasters()) {
        IDeployableView& view = TowerView::Create(master->kind, &board);
        if (auto* unit = dynamic_cast<TowerView*>(&view)) {
            ASSERT_FALSE(unit->Animators().empty()) << master->name;
            for (const auto& animator : unit->Animators()) {
                ASSERT_TRUE(animator->controller()) << master->name;
                for (const auto& clip : animator->controller()->Clips()) {
                    for (const auto& curve : clip->curves) {
                        EXPECT_TRUE(curve.path.empty() || animator->transform().Find(curve.path))
                            << EnumToString(master->kind) << " has no " << curve.path << " for "
                            << clip->name;
                    }
                }
            }
        }
        view.View().Dispose();
    }
}

}  // namespace
