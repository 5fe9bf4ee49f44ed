/*
 * Opens each menu screen at several window sizes, renders it and asks ScreenCheck for layout
 * problems. A test parameter pairs an index into Screens() with a window size. SetUp creates the
 * window first, then the body opens the screen, runs some frames, draws it and optionally saves a
 * picture. The table holds functions rather than views because it is read while tests are being
 * registered, before a fixture exists.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/GraphicsSystem.h"
#include "game/data/EnumText.h"
#include "game/screens/menu/EnemyDetailScreenFactory.h"
#include "game/screens/menu/EnemyDictionaryScreenFactory.h"
#include "game/screens/menu/HeroDictionaryScreenFactory.h"
#include "game/screens/menu/SettingsScreenFactory.h"
#include "game/screens/menu/TowerDictionaryScreenFactory.h"
#include "game/screens/menu/UpgradePathScreenFactory.h"
#include "tests/game/screens/menu/MenuScreenFixture.h"
#include "tests/support/ScreenCheck.h"

namespace {

using namespace Project;

// The name goes into test names and picture file names. The function runs inside the test body, so
// it may change the records before it creates its view.
struct ScreenCase {
    std::string name;
    std::function<Orvane::Core::AbstractView*()> open;
};

// Appends one record per enemy master to whatever is already there. The enemy dataset must be
// loaded, which the fixture's SetUp does; with no masters it would add nothing.
void MeetEveryEnemy() {
    auto& records = DataManager<LocalData>::Data().enemyRecords;
    for (const auto& master : Master::GetEnemyMasters()) {
        records.push_back({EnumToString(master->kind), 1});
    }
}

// Built once and kept for the whole run, so the reference stays valid and an index means the same
// screen during registration and in the test body.
const std::vector<ScreenCase>& Screens() {
    static const std::vector<ScreenCase> screens = {
        {"TowerDictionary", [] { return TowerDictionaryScreenFactory::Instantiate(); }},
        // Long counters: every enemy met, a unit that reaches flyers.
        {"TowerDictionaryCounters",
         [] {
             MeetEveryEnemy();
             // Records and flag are set before the factory call, so the screen is created with
             // them in place.
             DataManager<DebugData>::Data().unlockAllTowers = true;
             auto* view = TowerDictionaryScreenFactory::Instantiate();
             for (auto* element :
                  view->towerContainer->gameObject().GetComponentsInChildren<TowerDictionaryElementView>()) {
                 // The unit is picked by its shown label, and pressing its button makes the later
                 // check measure the screen with that unit selected.
                 if (element->Thumbnail->label->text == "Sniper") {
                     element->Button->Press();
                 }
             }
             return view;
         }},
        {"UpgradePathCounters",
         [] {
             MeetEveryEnemy();
             return UpgradePathScreenFactory::Instantiate(TowerKind::Sniper);
         }},
        {"HeroDictionary", [] { return HeroDictionaryScreenFactory::Instantiate(); }},
        {"EnemyDictionary", [] { return EnemyDictionaryScreenFactory::Instantiate(); }},
        // The longest counters: a camouflaged enemy every damage hurts alike.
        {"EnemyDetail",
         [] {
             // Assignment replaces the whole list, unlike MeetEveryEnemy, so exactly these two
             // enemies are on record.
             DataManager<LocalData>::Data().enemyRecords = {{"ZenkelCamo", 1}, {"Airship", 1}};
             return EnemyDetailScreenFactory::Instantiate(EnemyKind::ZenkelCamo);
         }},
        {"FlyingEnemyDetail",
         [] {
             DataManager<LocalData>::Data().enemyRecords = {{"Airship", 1}};
             return EnemyDetailScreenFactory::Instantiate(EnemyKind::Airship);
         }},
        {"UpgradePath", [] { return UpgradePathScreenFactory::Instantiate(TowerKind::Cannon); }},
        {"Settings", [] { return SettingsScreenFactory::Instantiate(false); }},
        {"DebugMenu",
         [] {
             // The factory call is the same as for Settings; this flag, set beforehand, is what
             // adds the debug rows.
             DataManager<DebugData>::Data().debugMode = true;
             return SettingsScreenFactory::Instantiate(false);
         }},
        {"ExerciseList", [] { return SettingsScreenView::OpenExerciseList(); }},
    };
    return screens;
}

struct WindowSize {
    int width;
    int height;
};

class MenuScreenSizesTest : public MenuScreenFixture,
                            public ::testing::WithParamInterface<std::tuple<size_t, WindowSize>> {
protected:
    // The base SetUp must come first because it provides the app that the graphics system is
    // installed on.
    void SetUp() override {
        MenuScreenFixture::SetUp();
        const WindowSize size = std::get<1>(GetParam());
        Engine::GraphicsOptions options;
        // Without vertical sync, rendering doesn't wait for the display.
        options.window.vsync = false;
        options.window.width = size.width;
        options.window.height = size.height;
        graphics = Engine::GraphicsSystem::Install(*app, options);
        if (!graphics) {
            // Skipping returns from SetUp at once and keeps the test body from running, so
            // machines without OpenGL report a skip instead of a failure. TearDown still runs.
            GTEST_SKIP() << "No OpenGL context could be created";
        }
        // The drawable size can differ from the requested size, for instance on high-density
        // displays, so the layout uses what the window really got.
        const glm::ivec2 drawable = graphics->window().drawableSize();
        Engine::Screen::width = drawable.x;
        Engine::Screen::height = drawable.y;
    }

    // Stays null if no context could be created. The body doesn't run in that case, so it uses the
    // pointer without a check.
    Engine::GraphicsSystem* graphics = nullptr;
};

// Every screen at every window shape: texts fit and are readable, no picture is missing, and
// every visible button is inside the window. ZENKEL_SCREENSHOTS=<folder> keeps a picture of each.
TEST_P(MenuScreenSizesTest, EveryScreenFitsTheWindow) {
    const ScreenCase& screen = Screens()[std::get<0>(GetParam())];
    const WindowSize size = std::get<1>(GetParam());
    Orvane::Core::AbstractView* view = screen.open();
    ASSERT_NE(view, nullptr);
    RunFrames(3);
    const glm::ivec2 drawable = graphics->window().drawableSize();
    // Order matters here: the draw list is filled for the current drawable size, RenderFrame draws
    // it, and only then can a capture show this screen.
    Engine::UISystem::BuildDrawList(drawable.x, drawable.y, graphics->ui());
    graphics->RenderFrame();
    // An unset variable gives null and no picture is written. With it set, the Settings screen at
    // 1600 by 720 becomes Settings-1600x720.png; an existing folder is fine.
    if (const char* folder = std::getenv("ZENKEL_SCREENSHOTS")) {
        std::filesystem::create_directories(folder);
        const std::string file =
            screen.name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height);
        // A failed save is reported without ending the test, so the layout check below still runs.
        EXPECT_TRUE(graphics->CaptureFrame().SavePng(std::filesystem::path(folder) / (file + ".png")));
    }
    EXPECT_THAT(ScreenCheck::Problems(view->gameObject()), ::testing::IsEmpty()) << screen.name;
}

// GoogleTest wants unique names made of letters, digits and underscores, hence the underscore here
// where the file name has a hyphen, as in Settings_1600x720. Names in the screen table must keep
// to the same characters.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<size_t, WindowSize>>& info) {
    const WindowSize size = std::get<1>(info.param);
    return Screens()[std::get<0>(info.param)].name + "_" + std::to_string(size.width) + "x" +
           std::to_string(size.height);
}

// Combine crosses every screen with every size: 11 screens and 5 sizes give 55 tests. Range leaves
// out its end value, so the last index is Screens().size() - 1, and a new table entry is covered
// without a change here.
INSTANTIATE_TEST_SUITE_P(AllSizes, MenuScreenSizesTest,
                         ::testing::Combine(::testing::Range<size_t>(0, Screens().size()),
                                            ::testing::Values(WindowSize{1600, 720}, WindowSize{1920, 1080},
                                                              WindowSize{2400, 1080}, WindowSize{1280, 800},
                                                              WindowSize{2560, 1080})),
                         CaseName);

}  // namespace
