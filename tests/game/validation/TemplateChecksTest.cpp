/*
 * Checks the templates of a fixture folder and compares the problems found, with the resource root
 * put back before the assertions so that a failure cannot leave it changed.
 */
#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/GameComponents.h"
#include "game/validation/TemplateChecks.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each template that cannot be built is reported once, by its path, and the good ones pass.
TEST(TemplateChecksTest, ReportsEveryTemplateThatCannotBeBuilt) {
    Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/validation");
    Project::RegisterTemplateComponents();
    Project::ValidationReport report;
    Project::CheckTemplates(report);
    Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
    // ElementsAre wants exactly these two problems in this order, so an extra report, a repeated
    // one or a swap fails.
    EXPECT_THAT(report.Problems(),
                ElementsAre(AllOf(HasSubstr("Prefabs/Bad/Gun: "), HasSubstr("Prefabs/Cannon3D"),
                                  HasSubstr("cannot take a rectTransform")),
                            AllOf(HasSubstr("Prefabs/Bad/Unknown: "), HasSubstr("NoSuchComponent"))));
    // The check must leave no objects behind in the current scene.
    EXPECT_TRUE(Engine::Scene::Current().roots().empty());
}
