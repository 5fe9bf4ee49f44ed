/*
 * Builds small scenes of towers, runs some frames and writes what the graphics system captured as
 * PNG files. The shared fixture sets up graphics, ambient light and one sun, then each test adds
 * its scene and calls Save last, so the picture holds the state after the final frames. Nothing
 * compares the pixels: the tests fail on a bad setup or a file that cannot be saved, and the
 * printed path tells where to look at the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/platform/GraphicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/TowerFamily.h"
#include "game/towers/RangeCircleView.h"
#include "tests/game/towers/TowerFixture.h"

namespace {

using namespace Project;

// Pictures of the units at the game's size, drawn offscreen; they land in the test's temporary folder.
class UnitLooksTest : public TowerTest {
protected:
    // The base fixture goes first because Install needs its app. GTEST_SKIP returns from here and
    // keeps the test body from running, so a machine without a context reports a skip and not a
    // failure.
    void SetUp() override {
        TowerTest::SetUp();
        Engine::GraphicsOptions options;
        options.window.vsync = false;
        graphics = Engine::GraphicsSystem::Install(*app, options);
        if (!graphics) {
            GTEST_SKIP() << "No OpenGL context could be created";
        }
        Engine::RenderSettings::ambientLight = Engine::Color(0.45f, 0.47f, 0.52f);
        // Both cameras look at points within this distance: the gallery's is about 15 units from
        // its target, the firing view's about 27.
        Engine::RenderSettings::shadowDistance = 40.0f;
        Engine::GameObject& sun = Engine::GameObject::Create("Sun");
        sun.transform().SetEulerAngles({55.0f, -30.0f, 0.0f});
        auto& light = sun.AddComponent<Engine::Light>();
        light.color = Engine::Color(1.0f, 0.96f, 0.9f);
        light.intensity = 0.9f;
    }

    // The position is set before LookAt, since the direction to the target depends on where the
    // camera stands.
    void Camera(glm::vec3 at, glm::vec3 lookAt, float fieldOfView) {
        Engine::GameObject& object = Engine::GameObject::Create("Main Camera");
        object.tag = "MainCamera";
        object.transform().SetPosition(at);
        object.transform().LookAt(lookAt);
        object.AddComponent<Engine::Camera>().fieldOfView = fieldOfView;
    }

    // The size is the scale of a box around the centre, so a unit box has its top at centre.y +
    // size.y / 2. The gallery passes -0.05 and 0.1, which puts the top at 0, the height its units
    // stand on.
    static void Ground(glm::vec3 centre, glm::vec3 size, Engine::Color color) {
        Engine::GameObject& object = Engine::GameObject::Create("Ground");
        object.transform().SetPosition(centre);
        object.transform().SetLocalScale(size);
        object.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(Engine::PrimitiveKind::Box);
        object.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Material>("Standard", color));
    }

    // A failed save is recorded without ending the test, and the path is returned either way. A
    // file of the same name is replaced, so callers put the family or group into the name.
    std::filesystem::path Save(const std::string& name) {
        const Engine::Image frame = graphics->CaptureFrame();
        const auto file = std::filesystem::path(testing::TempDir()) / name;
        EXPECT_TRUE(frame.SavePng(file));
        return file;
    }

    // Stays null only when SetUp skips the test, which is why Save uses it unchecked.
    Engine::GraphicsSystem* graphics = nullptr;
};

// One picture per family, its levels from left to right in the data's order, close enough to tell
// the levels apart; the range circles are hidden.
TEST_F(UnitLooksTest, EveryFamilyAndLevelInOnePicture) {
    // The map sorts the families by name, which fixes the order of the pictures, while each vector
    // keeps the order in which the masters list its kinds.
    std::map<std::string, std::vector<TowerKind>> families;
    for (const ITowerMaster* master : Master::GetTowerMasters()) {
        families[std::string(TowerFamilyName(master->kind))].push_back(master->kind);
    }
    Ground({12.0f, -0.05f, 0.0f}, {40.0f, 0.1f, 12.0f}, Engine::Color(0.46f, 0.66f, 0.38f));
    // Columns are 2.2 apart from x = 0, so x = 11 is the place of column 5 and the middle of a row
    // of eleven.
    Camera({11.0f, 7.5f, -13.5f}, {11.0f, 0.6f, 0.0f}, 45.0f);
    Engine::GameObject* board = nullptr;
    for (const auto& [family, kinds] : families) {
        // The old board has to go at once, with the units parented to it, or they would stand
        // among the next family's in its picture. The first pass has no board to remove.
        if (board) {
            Engine::GameObject::DestroyImmediate(board);
        }
        board = &Engine::GameObject::Create("Board");
        for (size_t column = 0; column < kinds.size(); ++column) {
            IDeployableView& view = TowerView::Create(kinds[column], board);
            view.View().transform().SetPosition(glm::vec3(static_cast<float>(column) * 2.2f, 0.0f, 0.0f));
            view.View().transform().SetEulerAngles(glm::vec3(0.0f, 200.0f, 0.0f));
            // Views that are not a TowerView, and units without a circle, pass through unchanged.
            if (auto* unit = dynamic_cast<TowerView*>(&view); unit && unit->rangeCircleView) {
                unit->rangeCircleView->gameObject().SetActive(false);
            }
        }
        RunFrames(3);
        const auto file = Save("unit_gallery_" + family + ".png");
        std::printf("unit gallery: %s\n", file.string().c_str());
    }
}

// Every family at work on the exercise board at speed 5, seen through the battle's own camera
// brought in to the board: shots, sweeps, sprays, blasts and bombs in flight.
class UnitsFiringTest : public UnitLooksTest, public ::testing::WithParamInterface<int> {};

// The parameter picks one group of paths. Each path is placed on its own foundation, then a wave
// and extra enemies give the units something to fire at before the capture.
TEST_P(UnitsFiringTest, EveryFamilyFiringOnTheBoard) {
    // The outer index is the test parameter. In each path the first name is the kind to place and
    // the rest are its upgrades in order, so a path must have at least one name.
    static const std::vector<std::vector<std::vector<std::string>>> groups{
        {{"Cannon", "Cannon_Damage1", "Cannon_Damage2", "Cannon_Damage3"},
         {"Sniper", "Sniper_Damage1", "Sniper_Damage2", "Sniper_Damage3"},
         {"Sprinkler", "Sprinkler_Damage1", "Sprinkler_Damage2", "Sprinkler_Damage3"},
         {"Bomber", "Bomber_Damage1", "Bomber_Damage2"},
         {"MachineGun", "MachineGun_Speed1", "MachineGun_Speed2"},
         {"HyperCannon"},
         {"Mortar", "Mortar_Damage1", "Mortar_Damage2"}},
        {{"Warrior", "Warrior_Speed1"},
         {"Hammerer", "Hammerer_Damage1"},
         {"Gluer", "Gluer_Speed1"},
         {"Freezer", "Freezer_Speed1"},
         {"Magician", "Magician_Speed1"},
         {"Dancer", "Dancer_Damage1", "Dancer_Damage2"},
         {"Cannon", "Cannon_Damage1", "Cannon_Range1", "Cannon_Range2"}}};
    GameView& battle = Battle(100000);
    const auto& foundations = battle.Terrain().foundations;
    const auto& paths = groups[static_cast<size_t>(GetParam())];
    // Stops at the shorter of the two lists: with five foundations and seven paths, the last two
    // paths would not be placed.
    for (size_t i = 0; i < paths.size() && i < foundations.size(); ++i) {
        // A path of one name, such as HyperCannon, gives an empty list and the unit stays at its
        // first level.
        const std::vector<std::string> levels(paths[i].begin() + 1, paths[i].end());
        TowerView& unit = Place(battle, paths[i][0], foundations[i], levels);
        // Such a unit needs a target tile, and the middle candidate is taken: index 2 of five. The
        // list must be checked first, since an empty one has no element 0 to read.
        if (unit.NeedsFixedTarget()) {
            const auto tiles = battle.Towers().TargetCandidates(unit);
            ASSERT_FALSE(tiles.empty());
            ASSERT_TRUE(Run("target " + At(foundations[i]) + " " + At(tiles[tiles.size() / 2])));
        }
    }
    if (Engine::Camera* camera = Engine::Camera::main()) {
        camera->transform().SetPosition({7.0f, 20.0f, -16.0f});
        camera->transform().LookAt({7.0f, 0.0f, 2.2f});
    }
    // Set after the units are placed, so only the fight runs at this speed.
    Engine::Time::timeScale = 5.0f;
    battle.StartWave();
    // Indexes 0, 3, 6 and 9 spawn a Dish and the other eight a ZenkelGiant. Five frames after each
    // spread them along the first route, 60 frames in all, and the last one has had five when the
    // picture is taken.
    for (int i = 0; i < 12; ++i) {
        battle.Enemies().SpawnEnemy(i % 3 ? EnemyKind::ZenkelGiant : EnemyKind::Dish,
                                    battle.Terrain().routes[0]);
        RunFrames(5);
    }
    const auto file = Save("units_firing_" + std::to_string(GetParam()) + ".png");
    std::printf("units firing: %s\n", file.string().c_str());
}

// The values index the groups list directly, so a new group needs its index added here and none
// may exceed the list.
INSTANTIATE_TEST_SUITE_P(Groups, UnitsFiringTest, ::testing::Values(0, 1));

}  // namespace
